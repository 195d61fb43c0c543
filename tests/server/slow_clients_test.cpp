// Clients that connect and then trickle their request, a byte at a time.
#include "support/server_harness.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

using namespace brimvale::server;
using namespace brimvale::server::testing;
using Clock = std::chrono::steady_clock;

namespace {

// Open connections from one source address that send a request head one byte at a time
// and never finish it.
class Tricklers {
public:
    Tricklers(int port, const std::string& source, int count) {
        for (int i = 0; i < count; ++i)
            if (const int fd = connectFrom(port, source); fd != -1) sockets_.push_back(fd);
        thread_ = std::thread([this] {
            const std::string head = "POST /projects/toviks-server/execute.php HTTP/1.1\r\n"
                                     "Host: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                     "X-Padding: ";
            for (size_t at = 0; !stop_; ++at) {
                const char byte = at < head.size() ? head[at] : 'a';
                for (const int fd : sockets_)
                    ::send(fd, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    ~Tricklers() {
        stop_ = true;
        thread_.join();
        for (const int fd : sockets_)
            ::close(fd);
    }
    int connected() const { return static_cast<int>(sockets_.size()); }

    // How many the server has closed, waiting up to `limit` for at least `wanted`.
    int closedByServer(int wanted, std::chrono::seconds limit) const {
        const auto until = Clock::now() + limit;
        int closed = 0;
        std::vector<bool> seen(sockets_.size(), false);
        while (closed < wanted && Clock::now() < until) {
            std::vector<pollfd> fds;
            for (const int fd : sockets_)
                fds.push_back({fd, POLLRDHUP, 0});
            ::poll(fds.data(), fds.size(), 100);
            for (size_t i = 0; i < fds.size(); ++i)
                if (!seen[i] && (fds[i].revents & (POLLRDHUP | POLLHUP | POLLERR))) {
                    seen[i] = true;
                    ++closed;
                }
        }
        return closed;
    }

private:
    std::vector<int> sockets_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// `perAddress` connections from each of `addresses`, each trickling a request head a byte every
// 100 ms; one the server closes comes back a second later, as a client that retries would.
class Flood {
public:
    Flood(int port, const std::vector<std::string>& addresses, int perAddress) : port_(port) {
        for (const auto& address : addresses)
            for (int i = 0; i < perAddress; ++i)
                slots_.push_back({address, -1, 0, {}});
        thread_ = std::thread([this] { run(); });
    }
    ~Flood() {
        stop_ = true;
        thread_.join();
        for (const auto& slot : slots_)
            if (slot.fd != -1) ::close(slot.fd);
    }

private:
    struct Slot {
        std::string address;
        int fd;
        size_t sent;
        Clock::time_point closedAt;
    };

    // Non-blocking, so that a full listening queue never holds up the others.
    int connectNow(const std::string& address) const {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in from{}, to{};
        from.sin_family = to.sin_family = AF_INET;
        inet_pton(AF_INET, address.c_str(), &from.sin_addr);
        to.sin_port = htons(static_cast<uint16_t>(port_));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
            (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 &&
             errno != EINPROGRESS)) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    void run() {
        const std::string head = "POST /projects/toviks-server/execute.php HTTP/1.1\r\n"
                                 "Host: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                 "X-Padding: ";
        std::vector<pollfd> fds;
        while (!stop_) {
            const auto now = Clock::now();
            fds.clear();
            for (auto& slot : slots_) {
                if (slot.fd == -1 && now - slot.closedAt >= std::chrono::seconds(1)) {
                    slot.fd = connectNow(slot.address);
                    slot.sent = 0;
                }
                fds.push_back({slot.fd, POLLRDHUP, 0});
            }
            ::poll(fds.data(), fds.size(), 0);
            for (size_t i = 0; i < slots_.size(); ++i) {
                auto& slot = slots_[i];
                if (slot.fd == -1) continue;
                if (fds[i].revents & (POLLRDHUP | POLLHUP | POLLERR)) {
                    ::close(slot.fd);
                    slot.fd = -1;
                    slot.closedAt = now;
                    continue;
                }
                const char byte = slot.sent < head.size() ? head[slot.sent] : 'a';
                if (::send(slot.fd, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) ++slot.sent;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    int port_;
    std::vector<Slot> slots_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST(ServerSlowClients, TwoHundredTricklingConnectionsLeaveOthersServed) {
    RunningServer server;
    Tricklers tricklers(server.port(), "127.2.0.2", 200);
    ASSERT_EQ(tricklers.connected(), 200);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    TestClient other(server.port(), "127.2.0.3");
    for (int i = 0; i < 3; ++i) {
        const auto sent = Clock::now();
        EXPECT_EQ(other.call("getWorld")["success"], true);
        EXPECT_LT(Clock::now() - sent, std::chrono::seconds(1));
    }
    const auto account = registerAccount(other, "Unhindered");
    EXPECT_EQ(other.call("getPlayerRecords", account.auth())["success"], true);
}

TEST(ServerSlowClients, OneAddressHoldsAtMostItsShareOfConnections) {
    ServerConfig config;
    config.maxConnectionsPerAddress = 16;
    RunningServer server(config);
    Tricklers tricklers(server.port(), "127.2.0.4", 100);
    ASSERT_EQ(tricklers.connected(), 100);
    EXPECT_GE(tricklers.closedByServer(84, std::chrono::seconds(10)), 84);
    EXPECT_EQ(TestClient(server.port(), "127.2.0.5").call("getWorld")["success"], true);
}

// The server full of trickling connections from many addresses, each at its share: a new
// address is still served at once, since the connection that has waited longest for its
// request, from the address with the most waiting, makes room.
TEST(ServerSlowClients, ANewAddressIsServedWithinASecondWhileSixtyFourAddressesFillTheServer) {
    constexpr int kAddresses = 64, kEach = 64;
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < kAddresses * kEach + 1024)
        GTEST_SKIP() << "the open-files limit " << files.rlim_cur << " is too low for the flood";
    ServerConfig config;
    config.maxConnections = 512; // far fewer than the flood: the server stays full
    RunningServer server(config);
    std::vector<std::string> addresses;
    for (int i = 0; i < kAddresses; ++i)
        addresses.push_back(freshSourceAddress());
    Flood flood(server.port(), addresses, kEach);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500)); // all of it connected

    for (int i = 0; i < 5; ++i) {
        TestClient newcomer(server.port(), freshSourceAddress());
        const auto sent = Clock::now();
        EXPECT_EQ(newcomer.call("getWorld")["success"], true);
        EXPECT_LT(Clock::now() - sent, std::chrono::seconds(1)) << "newcomer " << i;
    }
}

// A server started where the process may open only 1,024 files takes no more connections
// than it can hold: beyond that it makes room, and a new address is served at once rather than
// left waiting for files that never come.
TEST(ServerSlowClients, AServerWithFewFilesStillServesANewAddressBesideMoreClientsThanFiles) {
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    const rlim_t usual = files.rlim_cur;
    files.rlim_cur = std::min<rlim_t>(1024, files.rlim_max);
    ::setrlimit(RLIMIT_NOFILE, &files);
    RunningServer server; // as it ships: 4,000 connections, more than the files allow
    std::vector<std::string> addresses;
    for (int i = 0; i < 20; ++i)
        addresses.push_back(freshSourceAddress());
    // The flood comes from another process, which may open all the files it likes.
    const pid_t flood = ::fork();
    if (flood == 0) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
        for (const auto& address : addresses)
            for (int i = 0; i < 64; ++i)
                connectFrom(server.port(), address);
        ::pause();
        ::_exit(0);
    }
    ASSERT_GT(flood, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    for (int i = 0; i < 3; ++i) {
        TestClient newcomer(server.port(), freshSourceAddress());
        const auto sent = Clock::now();
        EXPECT_EQ(newcomer.call("getWorld")["success"], true);
        EXPECT_LT(Clock::now() - sent, std::chrono::seconds(1)) << "newcomer " << i;
    }
    ::kill(flood, SIGKILL);
    ::waitpid(flood, nullptr, 0);
    files.rlim_cur = usual;
    ::setrlimit(RLIMIT_NOFILE, &files);
}

} // namespace
