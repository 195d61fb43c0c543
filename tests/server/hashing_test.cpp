// Requests that need a password hash wait apart from the rest, in a queue that stays bounded.
#include "support/server_harness.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <vector>

using namespace brimvale::server;
using namespace brimvale::server::testing;
using nlohmann::json;

namespace {

// Requests sent whole on connections of their own, each from its own address, so that the
// login limits of one never touch another; their answers are read later.
class SentRequests {
public:
    ~SentRequests() {
        for (int fd : sockets_)
            ::close(fd);
    }
    void send(int port, const json& envelope) {
        const int fd = connectFrom(port, freshSourceAddress());
        ASSERT_NE(fd, -1);
        const std::string bytes = postRequestText(envelope);
        ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
        sockets_.push_back(fd);
    }
    // How many have an answer (or a close) waiting right now.
    int answeredNow() const {
        int answered = 0;
        for (int fd : sockets_) {
            pollfd watched{fd, POLLIN, 0};
            answered += ::poll(&watched, 1, 0) > 0 ? 1 : 0;
        }
        return answered;
    }
    // Every answer's message, read to the end of each connection.
    std::map<std::string, int> messages() const {
        std::map<std::string, int> counts;
        for (int fd : sockets_) {
            std::string answer;
            char buffer[4096];
            for (ssize_t got; (got = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
                answer.append(buffer, static_cast<size_t>(got));
            const auto body = answer.find("\r\n\r\n");
            const auto reply = body == std::string::npos
                                   ? json()
                                   : json::parse(answer.substr(body + 4), nullptr, false);
            ++counts[reply.is_object() ? reply.value("message", "") : "(no answer)"];
        }
        return counts;
    }

private:
    std::vector<int> sockets_;
};

json wrongSignIn(const std::string& name, int guess) {
    return {{"action", "getPlayerRecords"},
            {"developerToken", developerToken()},
            {"playerName", name},
            {"playerToken", tokenOf("guess" + std::to_string(guess))}};
}

TEST(ServerHashing, SignInsWaitingForTheirHashHoldUpNoOtherRequest) {
    // One worker: before, it hashed each wrong guess in turn and the world request waited
    // behind them all. One hashing thread keeps the guesses' hashes in a row, so that on a
    // loaded machine most of them are still waiting when the world request is answered.
    ServerConfig config;
    config.workerThreads = 1;
    config.hashingThreads = 1;
    RunningServer server(config);
    auto client = server.client();
    registerAccount(client, "Target");
    SentRequests guesses;
    constexpr int kGuesses = 32;
    for (int i = 0; i < kGuesses; ++i)
        guesses.send(server.port(), wrongSignIn("Target", i));
    EXPECT_EQ(client.call("getWorld")["success"], true);
    EXPECT_GT(kGuesses - guesses.answeredNow(), kGuesses / 2)
        << "the world request was answered only after most of the hashes";
    EXPECT_EQ(guesses.messages(),
              (std::map<std::string, int>{{"Wrong name or password.", kGuesses}}));
}

TEST(ServerHashing, AFullHashingQueueAnswersBusyAndTheServerRecovers) {
    // One hash at a time and one more waiting: the rest of a burst cannot all fit.
    ServerConfig config;
    config.hashingThreads = 1;
    config.maxWaitingForHash = 1;
    RunningServer server(config);
    auto client = server.client();
    const auto owner = registerAccount(client, "Crowded");
    SentRequests guesses;
    constexpr int kGuesses = 100;
    for (int i = 0; i < kGuesses; ++i)
        guesses.send(server.port(), wrongSignIn("Crowded", i));
    auto answers = guesses.messages();
    const int wrong = answers["Wrong name or password."];
    const int busy = answers["The server is busy. Please try again in a moment."];
    EXPECT_GT(busy, 0);
    EXPECT_GE(wrong, 2);
    EXPECT_EQ(wrong + busy, kGuesses) << "every guess is answered, one way or the other";
    EXPECT_EQ(TestClient(server.port(), freshSourceAddress())
                  .call("getPlayerRecords", owner.auth())["success"],
              true);
}

} // namespace
