// The wire form: the envelope on every answer and the world record.
#include "support/server_harness.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace brimvale::server;
using namespace brimvale::server::testing;
using nlohmann::json;

namespace {

// The defaults are chosen to fail: a missing success counts as true and a missing message as
// empty. The data field must be present and null; contains is asked first because operator[] on a
// const json must not be given a missing key.
void expectRefusal(const json& reply, const std::string& what) {
    EXPECT_EQ(reply.value("success", true), false) << what;
    EXPECT_FALSE(reply.value("message", std::string()).empty()) << what;
    EXPECT_TRUE(reply.contains("data") && reply["data"].is_null()) << what << ": " << reply.dump();
}

} // namespace

TEST(ServerProtocol, WorldRecordHasDefaultsAndTheServersDate) {
    RunningServer server;
    auto client = server.client();
    const auto reply = client.call("getWorld");
    ASSERT_EQ(reply["success"], true);
    const auto& world = reply["data"];
    EXPECT_EQ(world["preferredVersion"], "Release 1.61");
    EXPECT_EQ(world["minimumVersion"], "");
    EXPECT_TRUE(world["greetingMessage"].is_string());

    const std::time_t now = std::time(nullptr);
    std::tm date{};
    localtime_r(&now, &date);
    char month[16], year[8];
    // The month is expected as a full word, such as December, and the year with four digits, both
    // in local time.
    std::strftime(month, sizeof month, "%B", &date);
    std::strftime(year, sizeof year, "%Y", &date);
    EXPECT_EQ(world["month"], month);
    EXPECT_EQ(world["year"], year);
}

TEST(ServerProtocol, WorldRecordFieldsCanBeSet) {
    ServerConfig config;
    config.preferredVersion = "Release 1.62";
    config.minimumVersion = "Emergency";
    config.greetingMessage = "Hello{LB}there";
    config.month = "December";
    config.year = "2031";
    RunningServer server(config);
    auto client = server.client();
    // The whole object is compared, so a sixth field would fail as well as a missing one, and {LB}
    // has to come back exactly as it was set.
    EXPECT_EQ(client.call("getWorld")["data"], json({{"preferredVersion", "Release 1.62"},
                                                     {"minimumVersion", "Emergency"},
                                                     {"greetingMessage", "Hello{LB}there"},
                                                     {"month", "December"},
                                                     {"year", "2031"}}));
}

TEST(ServerProtocol, EveryRefusalComesInAnEnvelope) {
    RunningServer server;
    auto client = server.client();
    // Well-formed JSON, forty arrays one inside the other, so its depth and not its syntax is what
    // gets it refused.
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    // A request that succeeds as it stands, as the last check shows. The merged cases below each
    // start from it, so a refusal comes from what was changed.
    const json good = {{"action", "getWorld"}, {"developerToken", developerToken()}};
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"not JSON", "{\"action\": "},
        {"empty body", ""},
        {"an array", "[1,2]"},
        {"no developer token", json({{"action", "getWorld"}}).dump()},
        {"wrong developer token", merged(good, {{"developerToken", "BRIMV-999999999"}}).dump()},
        {"developer token of another type", merged(good, {{"developerToken", 5}}).dump()},
        {"unknown action", merged(good, {{"action", "deletePlayer"}}).dump()},
        {"action not a string", merged(good, {{"action", 3}}).dump()},
        {"nested too deeply", merged(good, {{"extra", json::parse(deep)}}).dump()},
        {"missing token",
         merged(good, {{"action", "getPlayerRecords"}, {"playerName", "a"}}).dump()},
        {"name of the wrong type",
         merged(good, {{"action", "getPlayerRecords"}, {"playerName", 7}, {"playerToken", "x"}})
             .dump()},
    };
    for (const auto& c : cases)
        expectRefusal(client.post(c.body), c.what);
    EXPECT_EQ(client.post(good.dump())["success"], true) << "the server still answers";
}

TEST(ServerProtocol, OversizedBodyIsRefusedWithAnEnvelope) {
    RunningServer server;
    auto client = server.client();
    json request = {{"action", "getWorld"}, {"developerToken", developerToken()}};
    // The padding alone is 1,048,576 bytes, so the body as a whole is over one mebibyte, while the
    // action and token in it are valid.
    request["padding"] = std::string(1024 * 1024, 'x');
    const auto result = client.http().Post("/projects/toviks-server/execute.php", request.dump(),
                                           "application/json");
    // An empty result would mean the exchange failed without an answer; the refusal has to arrive
    // as a reply the client can read.
    ASSERT_TRUE(result);
    const auto reply = json::parse(result->body, nullptr, false);
    ASSERT_FALSE(reply.is_discarded()) << result->body;
    expectRefusal(reply, "oversized body");
    // Asked through a new client, so the check does not depend on whether the refused connection
    // stayed open.
    EXPECT_EQ(TestClient(server.port()).call("getWorld")["success"], true);
}

TEST(ServerProtocol, OtherAddressesAnswerWithAnEnvelope) {
    RunningServer server;
    auto client = server.client();
    const auto result = client.http().Post("/execute.php", "{}", "application/json");
    ASSERT_TRUE(result);
    // Even off the path the other requests use, the body has to be the JSON envelope and not a
    // plain error page; the HTTP status is not checked.
    expectRefusal(json::parse(result->body, nullptr, false), "wrong path");
}
