// The server's time limits and its caps per address and in all, met by clients that send
// nothing, drip their request a byte at a time, or open too many connections.
#include "support/server_harness.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace brimvale::server;
using namespace brimvale::server::testing;
using nlohmann::json;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

constexpr auto kIdle = 1s;
constexpr auto kWhole = 3s;
constexpr auto kByteGap = 100ms; // well inside the idle limit: a dripping client is never idle
constexpr auto kGenerous = 3s;   // for closing on a loaded machine

ServerConfig shortLimits() {
    ServerConfig config;
    config.idleTimeoutSeconds = static_cast<int>(kIdle.count());
    config.requestTimeoutSeconds = static_cast<int>(kWhole.count());
    return config;
}

json addPlayer(const std::string& name) {
    return {{"action", "addPlayer"},
            {"developerToken", developerToken()},
            {"playerName", name},
            {"playerToken", tokenOf("password")},
            {"playerEmail", "1"}};
}

// Whatever the server sent before it closed; the connection is closed by then.
std::string readAll(int fd) {
    std::string bytes;
    char buffer[4096];
    for (ssize_t got; (got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
        bytes.append(buffer, static_cast<size_t>(got));
    return bytes;
}

// One whole answer read from a kept-alive connection (empty when the connection closes first).
std::string answerOn(int fd) {
    std::string bytes;
    char buffer[4096];
    const auto until = Clock::now() + kGenerous;
    while (Clock::now() < until) {
        const auto head = bytes.find("\r\n\r\n");
        const auto length = bytes.find("Content-Length: ");
        if (head != std::string::npos && length != std::string::npos &&
            bytes.size() >= head + 4 + std::stoul(bytes.substr(length + 16)))
            return bytes;
        pollfd readable{fd, POLLIN, 0};
        ::poll(&readable, 1, 100);
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got == 0) return "";
        if (got > 0) bytes.append(buffer, static_cast<size_t>(got));
    }
    return "";
}

struct Outcome {
    bool openAtCheck = false;
    bool closed = false;
    std::string answer;
};

// Sends `text` from a fresh address at once but for `count` bytes from `from`, which go one
// every kByteGap; looks once, `check` after connecting, whether the connection is still open,
// and waits up to `limit` and a generous margin for the server to close it.
Outcome drip(int port, const std::string& text, size_t from, size_t count, Clock::duration check,
             Clock::duration limit) {
    Outcome outcome;
    const int fd = connectFrom(port, freshSourceAddress());
    EXPECT_NE(fd, -1);
    const auto start = Clock::now();
    bool checked = false;
    const auto checkOnce = [&] {
        if (checked || Clock::now() - start < check) return;
        checked = true;
        outcome.openAtCheck = !closedByServer(fd);
    };
    const auto sendPart = [&](size_t at, size_t length) {
        return ::send(fd, text.data() + at, length, MSG_NOSIGNAL) == static_cast<ssize_t>(length);
    };
    bool sending = sendPart(0, from);
    for (size_t at = from; sending && at < from + count; ++at) {
        std::this_thread::sleep_for(kByteGap);
        checkOnce();
        sending = !closedByServer(fd) && sendPart(at, 1);
    }
    if (sending) sendPart(from + count, text.size() - from - count);
    std::this_thread::sleep_until(start + check);
    checkOnce();
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        start + limit + kGenerous - Clock::now());
    outcome.closed = closedByServer(fd, std::max(left, 0ms));
    outcome.answer = readAll(fd);
    ::close(fd);
    return outcome;
}

TEST(ServerConnectionLimits, SilentOrDrippingClientsAreCutAtTheirLimitWhileOthersAreServed) {
    RunningServer server(shortLimits());
    enum class Drip { Nothing, InRequestLine, InHeaders, InBody };
    const struct {
        Drip where;
        // Bytes dripped: 60 of them would take 6 s, the limit and the margin, so a request
        // not cut in time is whole and answered before the check.
        size_t count;
        const char* name;
        bool cut;
    } cases[] = {
        {Drip::Nothing, 0, "", true},
        {Drip::InRequestLine, 60, "Dripline", true},
        {Drip::InHeaders, 60, "Driphead", true},
        {Drip::InBody, 60, "Dripbody", true},
        // Slower than the idle limit but within the whole-request limit: answered.
        {Drip::InBody, 15, "Dripdone", false},
    };
    std::vector<Outcome> outcomes(std::size(cases));
    std::vector<std::thread> clients;
    for (size_t i = 0; i < std::size(cases); ++i)
        clients.emplace_back([&, i] {
            const auto& c = cases[i];
            const std::string text =
                c.where == Drip::Nothing ? "" : postRequestText(addPlayer(c.name));
            const size_t from = c.where == Drip::InRequestLine ? 10
                                : c.where == Drip::InHeaders   ? text.find("Content-Type")
                                                               : text.size() - c.count;
            outcomes[i] = c.where == Drip::Nothing
                              ? drip(server.port(), text, 0, 0, 300ms, kIdle)
                              : drip(server.port(), text, from, c.count, 1500ms, kWhole);
        });
    // Meanwhile one kept-alive connection asks every half second, for longer than the
    // whole-request limit: each of its requests is on time, so it is never cut.
    const int keptAlive = connectFrom(server.port(), freshSourceAddress());
    std::string request =
        postRequestText({{"action", "getWorld"}, {"developerToken", developerToken()}});
    request.replace(request.find("Connection: close"), 17, "Connection: keep-alive");
    for (int i = 0; i < 8; ++i) {
        std::this_thread::sleep_for(500ms);
        const bool sent = ::send(keptAlive, request.data(), request.size(), MSG_NOSIGNAL) ==
                          static_cast<ssize_t>(request.size());
        EXPECT_NE((sent ? answerOn(keptAlive) : "").find("\"success\":true"), std::string::npos)
            << "request " << i;
    }
    ::close(keptAlive);
    for (auto& client : clients)
        client.join();

    auto checker = server.client();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const auto& outcome = outcomes[i];
        SCOPED_TRACE(std::string("case ") + std::to_string(i) + " " + c.name);
        EXPECT_TRUE(outcome.closed);
        if (c.cut) {
            EXPECT_TRUE(outcome.openAtCheck) << "closed before its limit";
            EXPECT_EQ(outcome.answer, "");
            // The account was never made: the name is still free.
            if (*c.name) registerAccount(checker, c.name);
        } else {
            EXPECT_NE(outcome.answer.find("\"success\":true"), std::string::npos) << outcome.answer;
        }
    }
}

TEST(ServerConnectionLimits, OneAddressIsRefusedItsSixtyFifthConnection) {
    ServerConfig config;             // the cap per address as it ships
    config.idleTimeoutSeconds = 120; // the connections held stay open however slow the machine
    RunningServer server(config);
    const std::string address = freshSourceAddress();
    std::vector<int> sockets;
    for (int i = 0; i < 65; ++i)
        sockets.push_back(connectFrom(server.port(), address));
    ASSERT_EQ(std::count(sockets.begin(), sockets.end(), -1), 0);
    const auto closedCount = [&] {
        return std::count_if(sockets.begin(), sockets.end(),
                             [](int fd) { return closedByServer(fd); });
    };
    // Which one is refused depends on the order the daemon's threads accept them in.
    const auto until = Clock::now() + kGenerous;
    while (closedCount() == 0 && Clock::now() < until)
        std::this_thread::sleep_for(50ms);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(closedCount(), 1);
    EXPECT_EQ(TestClient(server.port(), freshSourceAddress()).call("getWorld")["success"], true);

    // A place given back can be taken again.
    const auto held =
        std::find_if(sockets.begin(), sockets.end(), [](int fd) { return !closedByServer(fd); });
    ::close(*held);
    *held = -1;
    const std::string request =
        postRequestText({{"action", "getWorld"}, {"developerToken", developerToken()}});
    std::string answer;
    for (const auto retryUntil = Clock::now() + kGenerous;
         answer.empty() && Clock::now() < retryUntil;) {
        const int fd = connectFrom(server.port(), address);
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        closedByServer(fd, 5000ms);
        answer = readAll(fd);
        ::close(fd);
    }
    EXPECT_NE(answer.find("\"success\":true"), std::string::npos) << answer;
    for (const int fd : sockets)
        if (fd != -1) ::close(fd);
}

// A full server makes room from the address holding the most connections that wait for a
// request, so one address cannot push out the few of another, however long those have waited.
TEST(ServerConnectionLimits, AFullServerMakesRoomFromTheAddressHoldingTheMost) {
    ServerConfig config;
    config.maxConnections = 8;
    config.idleTimeoutSeconds = 120; // the connections held stay open however slow the machine
    RunningServer server(config);
    const auto openOf = [](const std::vector<int>& sockets) {
        return std::count_if(sockets.begin(), sockets.end(),
                             [](int fd) { return !closedByServer(fd); });
    };
    const auto connectMany = [&](const std::string& address, int count) {
        std::vector<int> sockets;
        for (int i = 0; i < count; ++i)
            sockets.push_back(connectFrom(server.port(), address));
        return sockets;
    };
    const auto few = connectMany(freshSourceAddress(), 2); // the longest waiting
    std::this_thread::sleep_for(200ms);
    const auto many = connectMany(freshSourceAddress(), 6);
    std::this_thread::sleep_for(300ms);
    ASSERT_EQ(openOf(few) + openOf(many), 8);

    // Each newcomer is served and stays; the room comes out of the six until they are down to
    // two like the others.
    std::string request =
        postRequestText({{"action", "getWorld"}, {"developerToken", developerToken()}});
    request.replace(request.find("Connection: close"), 17, "Connection: keep-alive");
    std::vector<int> newcomers;
    for (int i = 0; i < 4; ++i) {
        newcomers.push_back(connectFrom(server.port(), freshSourceAddress()));
        ::send(newcomers.back(), request.data(), request.size(), MSG_NOSIGNAL);
        EXPECT_NE(answerOn(newcomers.back()).find("\"success\":true"), std::string::npos) << i;
    }
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(openOf(few), 2);
    EXPECT_EQ(openOf(many), 2);
    EXPECT_EQ(openOf(newcomers), 4);
    for (const auto& sockets : {few, many, newcomers})
        for (const int fd : sockets)
            ::close(fd);
}

// A /64 that the test's connections come from; the machine must route it to itself.
constexpr const char* kSixtyFour = "fdb2:5e7e:0:1::";

// A TCP connection from `source` to the server on ::1, or -1 when none is made within
// `wait`. The source is bound freely: the machine delivers the whole /64 to itself, but
// only the addresses it has been given count as its own.
int connectFrom6(int port, const std::string& source, std::chrono::milliseconds wait = 3000ms) {
    const int fd = ::socket(AF_INET6, SOCK_STREAM | SOCK_NONBLOCK, 0);
    const int on = 1;
    ::setsockopt(fd, IPPROTO_IP, IP_FREEBIND, &on, sizeof on);
    sockaddr_in6 from{}, to{};
    from.sin6_family = to.sin6_family = AF_INET6;
    inet_pton(AF_INET6, source.c_str(), &from.sin6_addr);
    to.sin6_port = htons(static_cast<uint16_t>(port));
    to.sin6_addr = in6addr_loopback;
    pollfd writable{fd, POLLOUT, 0};
    int error = 0;
    socklen_t length = sizeof error;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
        (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 ||
         (errno == EINPROGRESS && ::poll(&writable, 1, static_cast<int>(wait.count())) == 1 &&
          ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0))) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return fd;
    }
    ::close(fd);
    return -1;
}

TEST(ServerConnectionLimits, TheAddressesOfOneIpv6SixtyFourShareOneAllowance) {
    ServerConfig config;
    config.bindAddress = "::1";
    config.maxConnectionsPerAddress = 16;
    config.idleTimeoutSeconds = 120; // the connections held stay open however slow the machine
    RunningServer server(config);
    const int probe = connectFrom6(server.port(), std::string(kSixtyFour) + "1", 500ms);
    if (probe == -1)
        GTEST_SKIP() << "this machine does not route an IPv6 /64 to itself; `ip -6 route add "
                        "local "
                     << kSixtyFour << "/64 dev lo` gives it one";
    ::close(probe);

    // 8 addresses of the /64 with 8 connections each: 16 stay open in all, whichever they are.
    std::vector<int> sockets;
    for (int address = 0; address < 8; ++address)
        for (int i = 0; i < 8; ++i)
            sockets.push_back(
                connectFrom6(server.port(), kSixtyFour + std::to_string(address + 16)));
    ASSERT_EQ(std::count(sockets.begin(), sockets.end(), -1), 0);
    const auto openCount = [&] {
        return std::count_if(sockets.begin(), sockets.end(),
                             [](int fd) { return !closedByServer(fd); });
    };
    const auto until = Clock::now() + kGenerous;
    while (openCount() > 16 && Clock::now() < until)
        std::this_thread::sleep_for(50ms);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(openCount(), 16);

    // Another network is served beside them.
    const int other = connectFrom6(server.port(), "::1");
    const std::string request =
        postRequestText({{"action", "getWorld"}, {"developerToken", developerToken()}});
    ::send(other, request.data(), request.size(), MSG_NOSIGNAL);
    closedByServer(other, 5000ms);
    EXPECT_NE(readAll(other).find("\"success\":true"), std::string::npos);
    ::close(other);
    for (const int fd : sockets)
        ::close(fd);
}

} // namespace
