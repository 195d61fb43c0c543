#include "game_server.h"

#include "database.h"
#include "game_actions.h"
#include "server_log.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>

namespace brimvale::server {

namespace {

// Enough workers that every client of a busy moment keeps its connection.
constexpr int kListenBacklog = 512;

size_t workerCount() {
    return std::max(32u, 2 * std::thread::hardware_concurrency());
}

std::string refusalText(int status) {
    if (status == 413) return "The request is too large.";
    if (status == 404) return "There is nothing at this address.";
    return "The request was refused.";
}

} // namespace

bool isLoopbackAddress(const std::string& address) {
    if (address == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, address.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

std::optional<std::string> configProblem(const ServerConfig& config) {
    if (config.developerToken.empty()) return "no developer token is set (developerToken)";
    if (config.databasePath.empty()) return "no database path is set (databasePath)";
    if (config.port < 0 || config.port > 65535) return "the port must be from 0 to 65535";
    if (config.tlsCertificate.empty() != config.tlsPrivateKey.empty())
        return "HTTPS needs both tlsCertificate and tlsPrivateKey";
    if (config.tlsCertificate.empty() && !isLoopbackAddress(config.bindAddress))
        return "plain HTTP is only served on a loopback address; give tlsCertificate and "
               "tlsPrivateKey to serve on " +
               config.bindAddress;
    return std::nullopt;
}

GameServer::GameServer(ServerConfig config) : config_(std::move(config)) {}

GameServer::~GameServer() {
    stop();
}

bool GameServer::fail(std::string message) {
    error_ = std::move(message);
    actions_.reset();
    http_.reset();
    return false;
}

bool GameServer::start() {
    if (thread_.joinable()) return fail("the server is already running");
    if (const auto problem = configProblem(config_)) return fail(*problem);
    try {
        actions_ = std::make_unique<GameActions>(config_);
    } catch (const DatabaseError& error) {
        return fail(std::string("cannot use the database ") + config_.databasePath + ": " +
                    error.what());
    }
    if (tls()) {
        auto secure = std::make_unique<httplib::SSLServer>(config_.tlsCertificate.c_str(),
                                                           config_.tlsPrivateKey.c_str());
        if (!secure->is_valid())
            return fail("cannot load the TLS certificate or key (tlsCertificate, tlsPrivateKey)");
        http_ = std::move(secure);
    } else {
        http_ = std::make_unique<httplib::Server>();
    }
    http_->new_task_queue = [] { return new httplib::ThreadPool(workerCount()); };
    http_->set_payload_max_length(kMaxBodyBytes);
    http_->set_keep_alive_max_count(1000);
    // An idle kept-alive connection holds stop() up until it times out.
    http_->set_keep_alive_timeout(1);
    // Replies go out as headers then body; without this Nagle holds the body back.
    http_->set_tcp_nodelay(true);
    http_->Post(kEndpoint, [this](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = request.body.size() > kMaxBodyBytes
                                ? Reply::refused(refusalText(413))
                                : actions_->handle(request.body, request.remote_addr);
        response.set_content(reply.body(), "application/json");
    });
    // Every answer carries an envelope, also those refused before reaching the endpoint.
    http_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        response.set_content(Reply::refused(refusalText(response.status)).body(),
                             "application/json");
    });
    http_->set_exception_handler([](const httplib::Request&, httplib::Response& response,
                                    std::exception_ptr) {
        response.status = 500;
        response.set_content(Reply::refused("The server could not complete the request.").body(),
                             "application/json");
    });

    // httplib listens with a backlog of 5, so a burst of clients connecting at once has
    // SYNs dropped and stalls for a second. Keep the socket to listen on it again deeper.
    int listener = -1;
    http_->set_socket_options([&listener](int socket) {
        listener = socket;
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    port_ = config_.port == 0
                ? http_->bind_to_any_port(config_.bindAddress)
                : (http_->bind_to_port(config_.bindAddress, config_.port) ? config_.port : -1);
    if (port_ <= 0) {
        port_ = 0;
        return fail("cannot listen on " + config_.bindAddress + " port " +
                    std::to_string(config_.port));
    }
    if (listener >= 0) ::listen(listener, kListenBacklog);
    listening_ = true;
    thread_ = std::thread([this] {
        http_->listen_after_bind();
        listening_ = false;
    });
    // stop() is a no-op until the accept loop runs, so do not return before it does.
    while (listening_ && !http_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    logLine(std::string("serving ") + (tls() ? "https" : "http") + " on " + config_.bindAddress +
            " port " + std::to_string(port_) + ", database " + config_.databasePath);
    return true;
}

bool GameServer::running() const {
    return thread_.joinable() && listening_;
}

void GameServer::stop() {
    if (!thread_.joinable()) return;
    http_->stop();
    thread_.join();
    http_.reset();
    actions_.reset();
    port_ = 0;
    logLine("stopped");
}

} // namespace brimvale::server
