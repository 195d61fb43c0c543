/*
 * Wraps an embedded HTTP server behind one small interface, or compiles to stubs when the server's
 * header is not found. The preprocessor picks one of two sets of start(), stop(), running() and
 * port(), while the destructor and address() are shared by both. In the full build server_ is
 * filled only after a successful start and emptied by stop().
 */
#include "account/local_server.h"

#if __has_include(<brimvale/server/embedded_server.h>)
#include <brimvale/server/embedded_server.h>
#define BRIMVALE_HAS_LOCAL_SERVER 1
#else
// A build without the server library: empty class so the unique_ptr can be destroyed.
namespace brimvale::server {
class EmbeddedServer {};
} // namespace brimvale::server
#endif

namespace account {

LocalServer::LocalServer() = default;

LocalServer::~LocalServer() {
    stop();
}

#ifdef BRIMVALE_HAS_LOCAL_SERVER

bool LocalServer::start(const QString& databasePath, const QString& developerToken) {
    // The old server goes first, so after a failed restart none is running and error() tells why.
    stop();
    brimvale::server::ServerConfig config;
    config.databasePath = databasePath.toStdString();
    config.developerToken = developerToken.toStdString();
    auto server = std::make_unique<brimvale::server::EmbeddedServer>();
    if (!server->start(config)) {
        error_ = QString::fromStdString(server->lastError());
        return false;
    }
    server_ = std::move(server);
    error_.clear();
    return true;
}

// Can be called again at no cost: with server_ empty it does nothing.
void LocalServer::stop() {
    if (server_) server_->stop();
    server_.reset();
}

bool LocalServer::running() const {
    return server_ && server_->running();
}

int LocalServer::port() const {
    return server_ ? server_->port() : 0;
}

#else

bool LocalServer::start(const QString&, const QString&) {
    error_ = QStringLiteral("this build has no local server");
    return false;
}

void LocalServer::stop() {}

bool LocalServer::running() const {
    return false;
}

int LocalServer::port() const {
    return 0;
}

#endif

QString LocalServer::address() const {
    return running() ? QStringLiteral("http://127.0.0.1:%1").arg(port()) : QString();
}

} // namespace account
