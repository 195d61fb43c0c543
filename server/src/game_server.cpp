#include "game_server.h"

#include "database.h"
#include "game_actions.h"
#include "http_exchanges.h"
#include "private_files.h"
#include "server_log.h"

#include <microhttpd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace brimvale::server {

namespace {

// Each open connection costs a file descriptor and kMemoryPerConnection.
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

socklen_t lengthOf(const SocketAddress& address) {
    return address.any.sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
}

// The listening socket is made here rather than by the daemon, so that it never shares its
// port (a second server on it would split the players between two databases) and a taken
// port is told as such.
int listenOn(const SocketAddress& address, std::string& problem) {
    const int fd = ::socket(address.any.sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        problem = std::strerror(errno);
        return -1;
    }
    const int on = 1;
    // Lets a restarted server bind while the connections of the last one linger in TIME_WAIT;
    // it never lets a second socket listen on the port.
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (address.any.sa_family == AF_INET6)
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
    if (::bind(fd, &address.any, lengthOf(address)) != 0 || ::listen(fd, kListenBacklog) != 0) {
        problem = errno == EADDRINUSE ? "the port is in use (is another server running on it?)"
                                      : std::strerror(errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

struct ListeningSocket {
    int fd;
    ~ListeningSocket() {
        if (fd >= 0) ::close(fd);
    }
};

int portOf(int fd) {
    SocketAddress bound{};
    socklen_t length = sizeof bound;
    if (::getsockname(fd, &bound.any, &length) != 0) return 0;
    return ntohs(bound.any.sa_family == AF_INET6 ? bound.v6.sin6_port : bound.v4.sin_port);
}

size_t openFileCount() {
    std::error_code error;
    size_t count = 0;
    for (std::filesystem::directory_iterator it("/proc/self/fd", error), end; !error && it != end;
         it.increment(error))
        ++count;
    return error || count == 0 ? 64 : count;
}

// How many connections the process can really hold: its open-files limit, less the files
// open now and those the server opens beside its connections (two for each database
// connection, one of which each worker may hold, plus the listening socket, the log and the
// daemon's event and wake-up descriptors). A connection closed to make room is still held for
// a moment after it stops counting, so the daemon may hold somewhat more than are counted.
struct ConnectionBudget {
    size_t counted;
    size_t held;
};

ConnectionBudget connectionBudget(const ServerConfig& config, size_t workers) {
    rlimit files{};
    const rlim_t limit = ::getrlimit(RLIMIT_NOFILE, &files) == 0 ? files.rlim_cur : 1024;
    const size_t used = openFileCount() + 2 * (workers + 2) + 32;
    const size_t free = limit == RLIM_INFINITY ? SIZE_MAX : limit > used ? limit - used : 0;
    const size_t counted = std::min<size_t>(config.maxConnections, free - free / 9);
    return {counted, std::min(free, counted + std::max<size_t>(counted / 8, 8))};
}

} // namespace

void raiseOpenFileLimit() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
}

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
    if (config.maxConnections < 1) return "maxConnections must be 1 or more";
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
    databaseLock_.reset();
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
    // The port and the database are taken before anything touches the database, so that a
    // second server changes nothing.
    std::string problem;
    ListeningSocket listening{listenOn(*address, problem)};
    if (listening.fd < 0)
        return fail("cannot listen on " + config_.bindAddress + " port " +
                    std::to_string(config_.port) + ": " + problem);
    auto lock = std::make_unique<DatabaseLock>(config_.databasePath);
    if (!lock->problem().empty())
        return fail("cannot use the database " + config_.databasePath + ": " + lock->problem());
    databaseLock_ = std::move(lock);
    if (const auto problem = makeDatabasePrivate(config_.databasePath); !problem.empty())
        logLine(problem);
    try {
        actions_ = std::make_unique<GameActions>(config_);
    } catch (const DatabaseError& error) {
        return fail(std::string("cannot use the database ") + config_.databasePath + ": " +
                    error.what());
    }
    const size_t workers = workerCount(config_);
    const auto budget = connectionBudget(config_, workers);
    if (budget.counted == 0)
        return fail("the process may not open enough files to serve: raise its open-files limit");
    if (budget.counted < static_cast<size_t>(config_.maxConnections))
        logLine("the open-files limit allows " + std::to_string(budget.counted) +
                " connections (maxConnections is " + std::to_string(config_.maxConnections) + ")");
    exchanges_ = std::make_unique<HttpExchanges>(
        *actions_, workers, kEndpoint, kMaxBodyBytes,
        OpenConnections::Limits{budget.counted,
                                static_cast<size_t>(config_.maxConnectionsPerAddress),
                                std::chrono::seconds(config_.requestTimeoutSeconds)},
        config_.hashingThreads > 0 ? static_cast<size_t>(config_.hashingThreads)
                                   : TokenHasher::hashingThreads(),
        config_.maxWaitingForHash > 0 ? static_cast<size_t>(config_.maxWaitingForHash)
                                      : TokenHasher::kMaxWaitingForHash);

    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME;
    if (address->any.sa_family == AF_INET6) flags |= MHD_USE_IPv6;
    if (tls()) flags |= MHD_USE_TLS;
    std::vector<MHD_OptionItem> options = {
        {MHD_OPTION_LISTEN_SOCKET, listening.fd, nullptr},
        {MHD_OPTION_THREAD_POOL_SIZE, kEventThreads, nullptr},
        // The daemon's own cap sits above the counted one: the counted cap makes room for a
        // new connection, and the daemon's only bounds the files held.
        {MHD_OPTION_CONNECTION_LIMIT, static_cast<intptr_t>(budget.held), nullptr},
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
    // The daemon owns the socket from here on, and closes it when it fails to start too.
    const int listeningFd = std::exchange(listening.fd, -1);
    daemon_ = MHD_start_daemon(flags, 0, &HttpExchanges::onAccept, exchanges_.get(),
                               &HttpExchanges::onRequest, exchanges_.get(), MHD_OPTION_ARRAY,
                               options.data(), MHD_OPTION_END);
    if (!daemon_) {
        if (tls())
            return fail("cannot serve HTTPS on " + config_.bindAddress + " port " +
                        std::to_string(config_.port) +
                        ": the TLS certificate or key (tlsCertificate, tlsPrivateKey) cannot be "
                        "used");
        return fail("cannot serve on " + config_.bindAddress + " port " +
                    std::to_string(config_.port));
    }
    port_ = portOf(listeningFd);
    logLine(std::string("serving ") + (tls() ? "https" : "http") + " on " + config_.bindAddress +
            " port " + std::to_string(port_) + ", database " + config_.databasePath + ", up to " +
            std::to_string(budget.counted) + " connections");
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
    databaseLock_.reset();
    port_ = 0;
    logLine("stopped");
}

} // namespace brimvale::server
