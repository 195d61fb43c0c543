// Guessing and registration limits, seen from several machines: each client is bound to
// its own loopback source address.
#include "login_limiter.h"
#include "support/server_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <vector>

using namespace brimvale::server::testing;
using nlohmann::json;

namespace {

// Checks over real connections how a server holds off repeated wrong logins and mass registration,
// counted by where they come from. Clients bound to different 127.x addresses play the owner, the
// guesser and the bystander, and the success flag and message of their replies show who is held
// off. The last test leaves HTTP out and drives LoginLimiter directly with a clock that stands
// still. The pattern here accepts the wait for an account or for a network, with any number of
// seconds, because the time left depends on how fast the test runs.
const std::regex kWaitMessage(
    "Too many failed logins (for this account|from your network)\\. Please wait [0-9]+ "
    "seconds? and try again\\.");

class ServerAbuse : public ::testing::Test {
protected:
    // The server must be declared before the client that is made from it. GoogleTest builds a new
    // fixture for each test, so failures counted in one test do not reach the next.
    RunningServer server;
    TestClient setup = server.client();

    TestClient from(const std::string& address) { return TestClient(server.port(), address); }
    static json asPlayer(const std::string& name, const std::string& token) {
        return {{"playerName", name}, {"playerToken", token}};
    }
};

TEST_F(ServerAbuse, SomeoneElsesGuessesHoldOffOnlyTheGuesser) {
    const auto owner = registerAccount(setup, "Victim");
    auto ownerSession = from("127.1.0.2");
    ASSERT_EQ(ownerSession.call("getPlayerRecords", owner.auth())["success"], true);

    auto guesser = from("127.1.0.3");
    json last;
    // Only the last of the 30 replies is looked at; by then the wait must be in force.
    for (int i = 0; i < 30; ++i)
        last = guesser.call("getPlayerRecords",
                            asPlayer("Victim", tokenOf("guess" + std::to_string(i))));
    EXPECT_EQ(last["success"], false);
    EXPECT_TRUE(std::regex_match(last["message"].get<std::string>(), kWaitMessage)) << last.dump();

    // The session that proved its token before keeps saving.
    EXPECT_EQ(
        ownerSession.call("updatePlayerRecords",
                          merged(owner.auth(), {{"primaryRecord", {{"Gold", 5}}}}))["success"],
        true);
    // The owner on another machine, checked afresh, signs in and saves.
    auto elsewhere = from("127.1.0.4");
    // Reading 5 here also proves that the save made by the first session was stored and not just
    // answered with success.
    EXPECT_EQ(elsewhere.call("getPlayerRecords", owner.auth())["data"]["primaryRecord"],
              json({{"Gold", 5}}));
    EXPECT_EQ(elsewhere.call("updatePlayerRecords",
                             merged(owner.auth(), {{"primaryRecord", {{"Gold", 6}}}}))["success"],
              true);
    // The guesser is still held off, with the wait as before.
    const auto again = guesser.call("getPlayerRecords", asPlayer("Victim", tokenOf("again")));
    EXPECT_TRUE(std::regex_match(again["message"].get<std::string>(), kWaitMessage))
        << again.dump();
}

TEST_F(ServerAbuse, AHeldOffAddressGetsTheWaitEvenForTheRightToken) {
    const auto owner = registerAccount(setup, "Mallory");
    auto ownerSession = from("127.0.0.2");
    ASSERT_EQ(ownerSession.call("getPlayerRecords", owner.auth())["success"], true);

    auto guesser = from("127.0.0.3");
    std::vector<std::string> answers;
    for (int i = 0; i < 8; ++i)
        answers.push_back(
            guesser.call("getPlayerRecords",
                         asPlayer("Mallory", tokenOf("guess" + std::to_string(i))))["message"]);
    // Replies 0 to 5 are the plain refusal, so six guesses are answered as wrong before the wait
    // shows. The last of the eight replies must carry the wait.
    EXPECT_EQ(std::count(answers.begin(), answers.begin() + 6, "Wrong name or password."), 6);
    EXPECT_EQ(answers.back(),
              "Too many failed logins for this account. Please wait 30 seconds and try again.");
    // The right token, already proved from the owner's address, tells the guesser nothing.
    for (const char* action : {"getPlayerRecords", "getPlayerDetails"}) {
        // The reply has to match the one for a wrong token word for word; any difference would
        // confirm the token to the guesser.
        const auto right = guesser.call(action, owner.auth());
        EXPECT_EQ(right["success"], false) << action;
        EXPECT_EQ(right["message"],
                  "Too many failed logins for this account. Please wait 30 seconds and try again.")
            << action;
    }
    EXPECT_EQ(
        ownerSession.call("updatePlayerRecords",
                          merged(owner.auth(), {{"primaryRecord", {{"Gold", 1}}}}))["success"],
        true);
    EXPECT_EQ(from("127.0.0.4").call("getPlayerRecords", owner.auth())["success"], true);
}

TEST_F(ServerAbuse, TheFirstFiveWrongGuessesAreToldAsSuchThenTheWaitIsThirtySeconds) {
    registerAccount(setup, "Locked");
    auto guesser = from("127.1.0.5");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(guesser.call("getPlayerRecords", asPlayer("Locked", tokenOf("x")))["message"],
                  "Wrong name or password.");
    // The sixth failure starts the wait, so the seventh try is the first one checked for it. The
    // token is the same throughout: repeating one wrong guess counts as much as trying new ones.
    guesser.call("getPlayerRecords", asPlayer("Locked", tokenOf("x")));
    EXPECT_EQ(guesser.call("getPlayerRecords", asPlayer("Locked", tokenOf("x")))["message"],
              "Too many failed logins for this account. Please wait 30 seconds and try again.");
}

TEST_F(ServerAbuse, FailuresFromOneAddressNeverBlockAnother) {
    const auto innocent = registerAccount(setup, "Innocent");
    auto noisy = from("127.1.0.6");
    // Each name is used once, so no account gathers more than one failure. What the 40 tries share
    // is the address, which brings on the network wait instead of the account wait.
    for (int i = 0; i < 40; ++i)
        noisy.call("getPlayerRecords", asPlayer("ghost" + std::to_string(i), innocent.token));
    // This is the first try on the real account from here, and its token is right, yet the address
    // is already held off.
    const auto held = noisy.call("getPlayerRecords", innocent.auth());
    EXPECT_EQ(held["success"], false);
    EXPECT_NE(held["message"].get<std::string>().find("from your network. Please wait"),
              std::string::npos)
        << held.dump();
    EXPECT_EQ(from("127.1.0.7").call("getPlayerRecords", innocent.auth())["success"], true);
}

TEST_F(ServerAbuse, RegistrationsAreLimitedPerAddress) {
    auto burst = from("127.1.0.8");
    int made = 0;
    json refusal;
    for (int i = 0; i < 30; ++i) {
        const auto reply = burst.call("addPlayer", {{"playerName", "Burst" + std::to_string(i)},
                                                    {"playerToken", tokenOf("pw")},
                                                    {"playerEmail", "1"}});
        // The last refusal overwrites the earlier ones, so the message checked below comes from
        // the end of the burst.
        if (reply["success"] == true)
            ++made;
        else
            refusal = reply;
    }
    EXPECT_EQ(made, 5) << "each registration is counted once, however its hash is waited for";
    EXPECT_TRUE(std::regex_match(refusal["message"].get<std::string>(),
                                 std::regex("Too many new accounts from your network\\. Please "
                                            "wait [0-9]+ seconds? and try again\\.")))
        << refusal.dump();
    EXPECT_EQ(from("127.1.0.9")
                  .call("addPlayer", {{"playerName", "Neighbour"},
                                      {"playerToken", tokenOf("pw")},
                                      {"playerEmail", "1"}})["success"],
              true)
        << "another address still registers";
}

} // namespace

namespace {

using brimvale::server::clientNetwork;
using brimvale::server::LoginLimiter;

TEST(LoginLimiter, TheAddressesOfOneIpv6SixtyFourGuessAsOneNetwork) {
    // The first four groups, 2001:db8:1:2, are the /64 and decide the network; the rest is
    // ignored.
    EXPECT_EQ(clientNetwork("2001:db8:1:2:aaaa::1"), clientNetwork("2001:db8:1:2:ffff:1:2:3"));
    EXPECT_NE(clientNetwork("2001:db8:1:2::1"), clientNetwork("2001:db8:1:3::1"));
    // An IPv4 address mapped into IPv6 is reduced to its IPv4 form, so it counts the same in
    // either notation. Plain IPv4 addresses are not grouped, as the next line shows.
    EXPECT_EQ(clientNetwork("::ffff:10.0.0.1"), "10.0.0.1");
    EXPECT_NE(clientNetwork("10.0.0.1"), clientNetwork("10.0.0.2"));

    // The clock reads this variable by reference and nothing moves it, so the wait below can be
    // compared with exactly 30 seconds.
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    LoginLimiter limiter(5, [&] { return now; });
    // A fresh address of the /64 for every guess changes nothing.
    for (int i = 0; i < 6; ++i)
        limiter.recordFailure("bob", "2001:db8:1:2::" + std::to_string(i + 1));
    EXPECT_EQ(limiter.waitFor("bob", "2001:db8:1:2::99").seconds, std::chrono::seconds(30));
    EXPECT_EQ(limiter.waitFor("bob", "2001:db8:1:3::1").seconds, std::chrono::seconds(0))
        << "the owner on another network";
    // Asking for the registration wait also counts a registration: five calls get zero, and the
    // sixth, from yet another address of the same /64, gets a wait.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(limiter.registrationWait("2001:db8:9:9::" + std::to_string(i + 1)),
                  std::chrono::seconds(0));
    EXPECT_GT(limiter.registrationWait("2001:db8:9:9::77").count(), 0);
}

} // namespace
