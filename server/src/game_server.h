#pragma once

#include <brimvale/server/server_config.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

struct MHD_Daemon;

namespace brimvale::server {

class DatabaseLock;
class GameActions;
class HttpExchanges;

// Why a config cannot be served, or nothing when it can.
std::optional<std::string> configProblem(const ServerConfig& config);
bool isLoopbackAddress(const std::string& address);
// Raises the process's soft limit of open files to its hard limit: each connection holds one.
void raiseOpenFileLimit();

// The endpoint over HTTP (loopback only) or HTTPS. Connections are watched by a few
// event-driven threads; a request is handed to a worker only once it has arrived whole.
class GameServer {
public:
    static constexpr const char* kEndpoint = "/projects/toviks-server/execute.php";
    static constexpr size_t kMaxBodyBytes = 1024 * 1024;

    explicit GameServer(ServerConfig config);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // False, with error(), when the config is unusable, the address cannot be bound (another
    // program listens on it), the database is another server's or cannot be opened.
    bool start();
    // Stops taking connections and requests, finishes the requests in flight, writes the
    // database out of its log and closes it. Safe to call twice.
    void stop();
    int port() const { return port_; }
    bool running() const { return daemon_ != nullptr; }
    bool tls() const { return !config_.tlsCertificate.empty(); }
    const std::string& error() const { return error_; }

private:
    bool fail(std::string message);

    ServerConfig config_;
    std::unique_ptr<DatabaseLock> databaseLock_; // held from start to stop
    std::unique_ptr<GameActions> actions_;
    std::unique_ptr<HttpExchanges> exchanges_;
    MHD_Daemon* daemon_ = nullptr;
    std::string certificate_; // PEM text, kept alive for the daemon
    std::string privateKey_;
    int port_ = 0;
    std::string error_;
};

} // namespace brimvale::server
