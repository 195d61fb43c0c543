#pragma once

#include <brimvale/server/server_config.h>

#include <memory>
#include <string>

namespace brimvale::server {

class GameServer;

// The local server the game runs in-process for offline play: always plain HTTP on
// 127.0.0.1 at a free port, served from a background thread.
class EmbeddedServer {
public:
    EmbeddedServer();
    ~EmbeddedServer(); // stops the server if it is running
    EmbeddedServer(const EmbeddedServer&) = delete;
    EmbeddedServer& operator=(const EmbeddedServer&) = delete;

    // Uses config's databasePath, developerToken and world fields; bindAddress, port and
    // TLS settings are ignored. Returns false (see lastError()) when it cannot start.
    bool start(const ServerConfig& config);
    int port() const; // 0 while stopped
    bool running() const;
    std::string lastError() const;
    void stop(); // waits for requests in flight; safe to call twice

private:
    std::unique_ptr<GameServer> server_;
    std::string lastError_;
};

} // namespace brimvale::server
