#pragma once

#include <brimvale/server/server_config.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace brimvale::server {

class GameActions;

// Why a config cannot be served, or nothing when it can.
std::optional<std::string> configProblem(const ServerConfig& config);
bool isLoopbackAddress(const std::string& address);

// The endpoint over HTTP (loopback only) or HTTPS, served from a background thread.
class GameServer {
public:
    static constexpr const char* kEndpoint = "/projects/toviks-server/execute.php";
    static constexpr size_t kMaxBodyBytes = 1024 * 1024;

    explicit GameServer(ServerConfig config);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // False, with error(), when the config is unusable, the database cannot be opened or
    // the address cannot be bound.
    bool start();
    void stop();
    int port() const { return port_; }
    bool running() const;
    bool tls() const { return !config_.tlsCertificate.empty(); }
    const std::string& error() const { return error_; }

private:
    bool fail(std::string message);

    ServerConfig config_;
    std::unique_ptr<GameActions> actions_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    std::atomic<bool> listening_{false};
    int port_ = 0;
    std::string error_;
};

} // namespace brimvale::server
