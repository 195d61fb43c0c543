// Requests whose head says two things about where the body ends, or names a coding the server
// does not read, sent over raw sockets: each is refused and its connection closed, so that no
// part of it can pass for a request of its own.
#include "support/server_harness.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <regex>

using namespace brimvale::server;
using namespace brimvale::server::testing;
using nlohmann::json;
using namespace std::chrono_literals;

namespace {

constexpr const char* kHead = "POST /projects/toviks-server/execute.php HTTP/1.1\r\n"
                              "Host: 127.0.0.1\r\nContent-Type: application/json\r\n";

std::string getWorldBody() {
    return json{{"action", "getWorld"}, {"developerToken", developerToken()}}.dump();
}

std::string chunked(const std::string& body) {
    char size[16];
    std::snprintf(size, sizeof size, "%zx", body.size());
    return std::string(size) + "\r\n" + body + "\r\n0\r\n\r\n";
}

struct Exchange {
    std::vector<std::string> statuses; // of every answer, in order
    bool closed = false;
};

// Sends `bytes` on a fresh connection and reads until the server closes it or half a second
// has passed with nothing more.
Exchange exchange(int port, const std::string& bytes) {
    Exchange result;
    const int fd = connectFrom(port, freshSourceAddress());
    EXPECT_NE(fd, -1);
    ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    std::string received;
    char buffer[4096];
    while (!result.closed) {
        if (!closedByServer(fd, 500ms)) {
            // Not closed: take what came, and stop once half a second passes without more.
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got <= 0) break;
            received.append(buffer, static_cast<size_t>(got));
            continue;
        }
        for (ssize_t got; (got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
            received.append(buffer, static_cast<size_t>(got));
        result.closed = true;
    }
    ::close(fd);
    // Answer after answer: the status line, the head, and a body of its Content-Length.
    for (size_t at = 0; received.compare(at, 9, "HTTP/1.1 ") == 0;) {
        result.statuses.push_back(received.substr(at + 9, 3));
        const auto headEnd = received.find("\r\n\r\n", at);
        if (headEnd == std::string::npos) break;
        std::smatch length;
        const std::string head = received.substr(at, headEnd - at);
        at = headEnd + 4;
        if (std::regex_search(head, length,
                              std::regex("Content-Length: *([0-9]+)", std::regex::icase)))
            at += std::stoul(length[1]);
    }
    return result;
}

TEST(ServerHttpFraming, ConflictingOrUnreadableFramingIsRefusedAndTheConnectionClosed) {
    RunningServer server;
    const std::string body = getWorldBody();
    const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
    const struct {
        const char* what;
        std::string request;
        std::vector<std::string> statuses;
        bool closed;
    } cases[] = {
        {"two lengths", kHead + length + "Content-Length: 1\r\n\r\n" + body, {"400"}, true},
        {"two lengths in one list",
         kHead + std::string("Content-Length: 1, ") + std::to_string(body.size()) + "\r\n\r\n" +
             body,
         {"400"},
         true},
        {"chunked and a length",
         kHead + length + "Transfer-Encoding: chunked\r\n\r\n" + chunked(body),
         {"400"},
         true},
        {"an unknown coding with a length",
         kHead + length + "Transfer-Encoding: gzip\r\n\r\n" + body,
         {"501"},
         true},
        {"an unknown coding alone",
         kHead + std::string("Transfer-Encoding: gzip\r\n\r\n") + body,
         {"501"},
         true},
        {"an unknown coding before chunked",
         kHead + std::string("Transfer-Encoding: gzip, chunked\r\n\r\n") + chunked(body),
         {"501"},
         true},
        // Refused before the body is asked for: no 100 Continue, and nothing more is read.
        {"a declared length over the limit",
         kHead + std::string("Expect: 100-continue\r\nContent-Length: 5000000\r\n\r\n"),
         {"413"},
         true},
        // What one framing says plainly is served, and the connection kept.
        {"one length given twice", kHead + length + length + "\r\n" + body, {"200"}, false},
        {"chunked alone",
         kHead + std::string("Transfer-Encoding: chunked\r\n\r\n") + chunked(body),
         {"200"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = exchange(server.port(), c.request);
        EXPECT_EQ(result.statuses, c.statuses);
        EXPECT_EQ(result.closed, c.closed);
    }
    EXPECT_EQ(server.client().call("getWorld")["success"], true);
}

TEST(ServerHttpFraming, ABodyPastTheFirstOfTwoLengthsNeverRunsAsARequest) {
    RunningServer server;
    // Read by the first length, the body ends where a whole registration begins.
    const std::string first = getWorldBody();
    const std::string smuggledBody = json{
        {"action", "addPlayer"},
        {"developerToken", developerToken()},
        {"playerName", "Smuggled"},
        {"playerToken", tokenOf("password")},
        {"playerEmail", "1"}}.dump();
    const std::string smuggled = kHead + std::string("Content-Length: ") +
                                 std::to_string(smuggledBody.size()) + "\r\n\r\n" + smuggledBody;
    const std::string request =
        kHead + std::string("Content-Length: ") + std::to_string(first.size()) +
        "\r\nContent-Length: " + std::to_string(first.size() + smuggled.size()) + "\r\n\r\n" +
        first + smuggled;
    const auto result = exchange(server.port(), request);
    EXPECT_EQ(result.statuses, std::vector<std::string>{"400"}) << "one answer, a refusal";
    EXPECT_TRUE(result.closed);
    auto client = server.client();
    registerAccount(client, "Smuggled"); // the name is still free
}

} // namespace
