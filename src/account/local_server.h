#pragma once

#include <QString>
#include <memory>

namespace brimvale::server {
class EmbeddedServer;
}

namespace account {

// The game server run inside the game for offline play: plain HTTP on 127.0.0.1 at a
// free port, served from its own thread, with its database in a file of ours.
class LocalServer {
public:
    LocalServer();
    ~LocalServer(); // stops the server, waiting for requests in flight
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // False (see error()) when this build has no local server or it cannot start.
    bool start(const QString& databasePath, const QString& developerToken);
    void stop();
    bool running() const;
    int port() const; // 0 while stopped
    // "http://127.0.0.1:<port>" while running.
    QString address() const;
    QString error() const { return error_; }

private:
    std::unique_ptr<brimvale::server::EmbeddedServer> server_;
    QString error_;
};

} // namespace account
