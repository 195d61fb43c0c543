#include <brimvale/server/embedded_server.h>

#include "game_server.h"

namespace brimvale::server {

EmbeddedServer::EmbeddedServer() = default;

EmbeddedServer::~EmbeddedServer() {
    stop();
}

bool EmbeddedServer::start(const ServerConfig& config) {
    stop();
    ServerConfig local = config;
    local.bindAddress = "127.0.0.1";
    local.port = 0;
    local.tlsCertificate.clear();
    local.tlsPrivateKey.clear();
    // Only this game on this machine talks to it: a few workers, and the player may make
    // as many accounts as they like.
    if (local.workerThreads == 0) local.workerThreads = 4;
    local.registrationsPerAddress = 0;
    server_ = std::make_unique<GameServer>(std::move(local));
    if (server_->start()) {
        lastError_.clear();
        return true;
    }
    lastError_ = server_->error();
    server_.reset();
    return false;
}

int EmbeddedServer::port() const {
    return server_ ? server_->port() : 0;
}

bool EmbeddedServer::running() const {
    return server_ && server_->running();
}

std::string EmbeddedServer::lastError() const {
    return lastError_;
}

void EmbeddedServer::stop() {
    if (!server_) return;
    server_->stop();
    server_.reset();
}

} // namespace brimvale::server
