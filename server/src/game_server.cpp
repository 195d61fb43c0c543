#include "game_server.h"

#include "database.h"
#include "game_actions.h"
#include "http_exchanges.h"
#include "private_files.h"
#include "server_log.h"

#include <microhttpd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

namespace brimvale::server {

namespace {

// Open connections in all; each costs a file descriptor and kMemoryPerConnection.
constexpr unsigned kMaxConnections = 4000;
constexpr size_t kMemoryPerConnection = 32 * 1024;
constexpr unsigned kListenBacklog = 1024;
// Threads that watch the sockets (and do the TLS work); requests run on the workers.
constexpr unsigned kEventThreads = 4;
// How long a stop waits for the requests in flight.
constexpr std::chrono::seconds kStopGrace{30};

// TLS 1.3, and TLS 1.2 with forward-secret AEAD suites only.
constexpr const char* kTlsPriorities =
    "SECURE256:+SECURE128:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2:-CIPHER-ALL:+AES-256-GCM:"
    "+AES-128-GCM:+CHACHA20-POLY1305:-MAC-ALL:+AEAD:-KX-ALL:+ECDHE-ECDSA:+ECDHE-RSA:"
    "%SERVER_PRECEDENCE";

size_t workerCount(const ServerConfig& config) {
    if (config.workerThreads > 0) return static_cast<size_t>(config.workerThreads);
    // The work is mostly waiting for commits (hashes wait on threads of their own), so
    // more workers than cores lets saves share a commit.
    return std::clamp<size_t>(4 * std::thread::hardware_concurrency(), 16, 64);
}

std::optional<std::string> readWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

union SocketAddress {
    sockaddr any;
    sockaddr_in v4;
    sockaddr_in6 v6;
};

std::optional<SocketAddress> bindAddressOf(const ServerConfig& config) {
    SocketAddress address{};
    const std::string host = config.bindAddress == "localhost" ? "127.0.0.1" : config.bindAddress;
    if (inet_pton(AF_INET, host.c_str(), &address.v4.sin_addr) == 1) {
        address.v4.sin_family = AF_INET;
        address.v4.sin_port = htons(static_cast<uint16_t>(config.port));
        return address;
    }
    if (inet_pton(AF_INET6, host.c_str(), &address.v6.sin6_addr) == 1) {
        address.v6.sin6_family = AF_INET6;
        address.v6.sin6_port = htons(static_cast<uint16_t>(config.port));
        return address;
    }
    return std::nullopt;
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
    if (config.maxConnectionsPerAddress < 1) return "maxConnectionsPerAddress must be 1 or more";
    if (config.idleTimeoutSeconds < 1) return "idleTimeoutSeconds must be 1 or more";
    if (config.requestTimeoutSeconds < 1) return "requestTimeoutSeconds must be 1 or more";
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
    exchanges_.reset();
    actions_.reset();
    return false;
}

bool GameServer::start() {
    if (daemon_) return fail("the server is already running");
    if (const auto problem = configProblem(config_)) return fail(*problem);
    const auto address = bindAddressOf(config_);
    if (!address) return fail("cannot listen on " + config_.bindAddress + ": not an address");
    if (tls()) {
        auto certificate = readWhole(config_.tlsCertificate);
        auto key = readWhole(config_.tlsPrivateKey);
        if (!certificate || !key)
            return fail("cannot load the TLS certificate or key (tlsCertificate, tlsPrivateKey)");
        certificate_ = std::move(*certificate);
        privateKey_ = std::move(*key);
    }
    if (const auto problem = makeDatabasePrivate(config_.databasePath); !problem.empty())
        logLine(problem);
    try {
        actions_ = std::make_unique<GameActions>(config_);
    } catch (const DatabaseError& error) {
        return fail(std::string("cannot use the database ") + config_.databasePath + ": " +
                    error.what());
    }
    exchanges_ = std::make_unique<HttpExchanges>(
        *actions_, workerCount(config_), kEndpoint, kMaxBodyBytes,
        std::chrono::seconds(config_.requestTimeoutSeconds),
        config_.hashingThreads > 0 ? static_cast<size_t>(config_.hashingThreads)
                                   : TokenHasher::hashingThreads(),
        config_.maxWaitingForHash > 0 ? static_cast<size_t>(config_.maxWaitingForHash)
                                      : TokenHasher::kMaxWaitingForHash);

    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME;
    if (address->any.sa_family == AF_INET6) flags |= MHD_USE_IPv6;
    if (tls()) flags |= MHD_USE_TLS;
    std::vector<MHD_OptionItem> options = {
        {MHD_OPTION_SOCK_ADDR, 0, const_cast<sockaddr*>(&address->any)},
        {MHD_OPTION_LISTENING_ADDRESS_REUSE, 1, nullptr},
        {MHD_OPTION_LISTEN_BACKLOG_SIZE, kListenBacklog, nullptr},
        {MHD_OPTION_THREAD_POOL_SIZE, kEventThreads, nullptr},
        {MHD_OPTION_CONNECTION_LIMIT, kMaxConnections, nullptr},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT,
         static_cast<intptr_t>(config_.maxConnectionsPerAddress), nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, config_.idleTimeoutSeconds, nullptr},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<intptr_t>(kMemoryPerConnection), nullptr},
        {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&HttpExchanges::onConnection),
         exchanges_.get()},
        {MHD_OPTION_URI_LOG_CALLBACK, reinterpret_cast<intptr_t>(&HttpExchanges::onRequestLine),
         exchanges_.get()},
        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&HttpExchanges::onCompleted),
         exchanges_.get()},
    };
    if (tls()) {
        options.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, certificate_.data()});
        options.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, privateKey_.data()});
        options.push_back({MHD_OPTION_HTTPS_PRIORITIES, 0, const_cast<char*>(kTlsPriorities)});
    }
    options.push_back({MHD_OPTION_END, 0, nullptr});
    daemon_ = MHD_start_daemon(flags, 0, nullptr, nullptr, &HttpExchanges::onRequest,
                               exchanges_.get(), MHD_OPTION_ARRAY, options.data(), MHD_OPTION_END);
    if (!daemon_) {
        if (tls())
            return fail("cannot serve HTTPS on " + config_.bindAddress + " port " +
                        std::to_string(config_.port) +
                        ": the address is taken or the TLS certificate or key (tlsCertificate, "
                        "tlsPrivateKey) cannot be used");
        return fail("cannot listen on " + config_.bindAddress + " port " +
                    std::to_string(config_.port));
    }
    const auto* info = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT);
    port_ = info ? info->port : 0;
    logLine(std::string("serving ") + (tls() ? "https" : "http") + " on " + config_.bindAddress +
            " port " + std::to_string(port_) + ", database " + config_.databasePath);
    return true;
}

void GameServer::stop() {
    if (!daemon_) return;
    // New requests are refused from here on, while those in flight finish. The daemon is not
    // quiesced: with a pool of epoll threads, quiescing races a worker that drops the listening
    // socket from its own set (at its connection limit), and the library aborts the process.
    exchanges_->finishRequestsInFlight(kStopGrace);
    exchanges_->stopWorkers();
    MHD_stop_daemon(daemon_);
    daemon_ = nullptr;
    exchanges_.reset();
    actions_.reset(); // the last writes commit and the log is written into the database
    port_ = 0;
    logLine("stopped");
}

} // namespace brimvale::server
