// Requests in flight together, and many clients saving at once.
#include "support/server_harness.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using namespace brimvale::server::testing;
using nlohmann::json;

namespace {

// A request sent all but its last byte, so it stays in flight until finish().
class HeldRequest {
public:
    HeldRequest(int port, const json& envelope)
        : socket_(connectFrom(port)), request_(postRequestText(envelope)) {
        EXPECT_NE(socket_, -1);
        sendAll(request_.substr(0, request_.size() - 1));
    }
    ~HeldRequest() { ::close(socket_); }

    json finish() {
        sendAll(request_.substr(request_.size() - 1));
        std::string answer;
        char buffer[4096];
        for (ssize_t got; (got = ::recv(socket_, buffer, sizeof buffer, 0)) > 0;)
            answer.append(buffer, static_cast<size_t>(got));
        const auto body = answer.find("\r\n\r\n");
        return body == std::string::npos ? json()
                                         : json::parse(answer.substr(body + 4), nullptr, false);
    }

private:
    void sendAll(const std::string& bytes) {
        ASSERT_EQ(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }
    int socket_ = -1;
    std::string request_;
};

TEST(ServerConcurrency, TwoRequestsInFlightCompleteInEitherOrder) {
    RunningServer server;
    auto client = server.client();
    const auto account = registerAccount(client, "Juggler");
    const json save = merged(account.auth(), {{"action", "updatePlayerRecords"},
                                              {"developerToken", developerToken()},
                                              {"primaryRecord", fullSaveRecord(1)}});
    const json world = {{"action", "getWorld"}, {"developerToken", developerToken()}};

    {
        // The save is held open while the world request goes and comes back.
        HeldRequest held(server.port(), save);
        EXPECT_EQ(client.call("getWorld")["success"], true);
        EXPECT_EQ(held.finish()["success"], true);
    }
    {
        HeldRequest held(server.port(), world);
        EXPECT_EQ(client.call("getPlayerRecords", account.auth())["data"]["primaryRecord"],
                  fullSaveRecord(1));
        EXPECT_EQ(held.finish()["data"]["preferredVersion"], "Release 1.61");
    }
}

TEST(ServerConcurrency, ThirtyTwoClientsSavingAtOnceLoseNothing) {
    constexpr int kClients = 32;
    constexpr int kSaves = 100;
    RunningServer server;
    std::vector<Account> accounts;
    {
        auto client = server.client();
        for (int i = 0; i < kClients; ++i)
            accounts.push_back(registerAccount(client, "Loader" + std::to_string(i)));
    }
    std::atomic<int> succeeded{0};
    std::vector<std::string> problems(kClients);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < kClients; ++i)
        threads.emplace_back([&, i] {
            TestClient client(server.port());
            while (!go)
                std::this_thread::yield();
            for (int n = 1; n <= kSaves; ++n) {
                auto record = fullSaveRecord(n);
                record["Username"] = accounts[i].name;
                const auto reply = client.call(
                    "updatePlayerRecords", merged(accounts[i].auth(), {{"primaryRecord", record}}));
                if (reply.value("success", false))
                    ++succeeded;
                else if (problems[i].empty())
                    problems[i] = reply.dump();
            }
        });
    go = true;
    for (auto& thread : threads)
        thread.join();
    for (const auto& problem : problems)
        EXPECT_EQ(problem, "");
    EXPECT_EQ(succeeded, kClients * kSaves);

    auto client = server.client();
    for (const auto& account : accounts) {
        auto expected = fullSaveRecord(kSaves);
        expected["Username"] = account.name;
        EXPECT_EQ(client.call("getPlayerRecords", account.auth())["data"]["primaryRecord"],
                  expected)
            << account.name;
    }
}

} // namespace
