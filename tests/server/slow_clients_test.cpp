// Clients that connect and then trickle their request, a byte at a time.
#include "support/server_harness.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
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

} // namespace
