// The board: ranking, pages, the last page and the page around a player.
#include "support/server_harness.h"

#include <gtest/gtest.h>

using namespace brimvale::server::testing;
using nlohmann::json;

namespace {

// 23 players; "P01" has the highest score and "P23" the lowest, except that "P08" and
// "P07" tie (ranked by name) and "P23" never uploaded a score.
class ServerScoreboard : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new brimvale::server::testing::RunningServer();
        auto client = server->client();
        for (int i = 1; i <= 23; ++i) {
            const std::string name = playerName(i);
            const auto account = registerAccount(client, name);
            if (i == 23) continue;
            const int score = i == 8 ? scoreOf(7) : scoreOf(i);
            json details = {{"playerEmail", "1"},
                            {"playerTitle", i == 1 ? "[color=peru]The Mayor[/color]" : ""},
                            {"playerScore", score}};
            if (i % 2 == 0) details["playerAscensions"] = i;
            client.call("updatePlayerDetails", merged(account.auth(), details));
        }
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    static std::string playerName(int i) { return (i < 10 ? "P0" : "P") + std::to_string(i); }
    static int scoreOf(int i) { return 100000 - i * 1000; }

    json board(json fields) { return client.call("getScoreboard", std::move(fields))["data"]; }
    static std::vector<int> positions(const json& data) {
        std::vector<int> out;
        for (const auto& row : data["players"])
            out.push_back(row["scoreboardPosition"]);
        return out;
    }
    static std::vector<int> range(int first, int last) {
        std::vector<int> out;
        for (int i = first; i <= last; ++i)
            out.push_back(i);
        return out;
    }

    static RunningServer* server;
    TestClient client = server->client();
};
RunningServer* ServerScoreboard::server = nullptr;

TEST_F(ServerScoreboard, FirstPageIsTheTopTenByScoreThenName) {
    const auto data = board({{"scoreboardOffset", 0}});
    ASSERT_EQ(positions(data), range(1, 10));
    const auto& rows = data["players"];
    EXPECT_EQ(rows[0], json({{"scoreboardPosition", 1},
                             {"playerName", "P01"},
                             {"playerTitle", "[color=peru]The Mayor[/color]"},
                             {"playerScore", scoreOf(1)},
                             {"playerAscensions", nullptr}}));
    EXPECT_EQ(rows[1]["playerAscensions"], 2);
    // P07 and P08 share a score: the name decides.
    EXPECT_EQ(rows[6]["playerName"], "P07");
    EXPECT_EQ(rows[7]["playerName"], "P08");
    EXPECT_EQ(rows[7]["playerScore"], rows[6]["playerScore"]);
}

TEST_F(ServerScoreboard, OffsetsPageThroughAndPastTheEndAnswerTheLastPage) {
    EXPECT_EQ(positions(board({{"scoreboardOffset", 10}})), range(11, 20));
    EXPECT_EQ(positions(board({{"scoreboardOffset", 20}})), range(21, 23));
    EXPECT_EQ(positions(board({{"scoreboardOffset", 23}})), range(14, 23));
    const auto last = board({{"scoreboardOffset", 999999999}});
    EXPECT_EQ(positions(last), range(14, 23));
    EXPECT_EQ(last["players"].back()["playerName"], "P23");
    EXPECT_EQ(last["players"].back()["playerScore"], 0) << "never uploaded";
    EXPECT_EQ(positions(board({{"scoreboardOffset", 1e300}})), range(14, 23));
    EXPECT_EQ(positions(board({{"scoreboardOffset", -5}})), range(1, 10));
}

TEST_F(ServerScoreboard, PageAroundAPlayerHoldsRowsAboveAndBelow) {
    const auto data = board({{"scoreboardOffset", 0}, {"playerName", "p12"}});
    EXPECT_EQ(data["playerFound"], true);
    const auto places = positions(data);
    ASSERT_EQ(places, range(7, 16));
    EXPECT_EQ(data["players"][5]["playerName"], "P12");

    EXPECT_EQ(positions(board({{"scoreboardOffset", 0}, {"playerName", "P02"}})), range(1, 10));
    EXPECT_EQ(positions(board({{"scoreboardOffset", 0}, {"playerName", "P22"}})), range(14, 23));
}

TEST_F(ServerScoreboard, UnknownPlayerIsNotFound) {
    const auto data = board({{"scoreboardOffset", 0}, {"playerName", "Nobody"}});
    EXPECT_EQ(data["playerFound"], false);
    EXPECT_EQ(positions(data), range(1, 10));
}

TEST_F(ServerScoreboard, OffsetOfTheWrongTypeIsRefused) {
    const auto reply = client.call("getScoreboard", {{"scoreboardOffset", "ten"}});
    EXPECT_EQ(reply["success"], false);
    EXPECT_FALSE(reply["message"].get<std::string>().empty());
}

} // namespace
