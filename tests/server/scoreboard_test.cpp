// The board: ranking, pages, the last page and the page around a player.
#include "support/database_peek.h"
#include "support/server_harness.h"
#include "support/server_process.h"

#include <gtest/gtest.h>

#include <fstream>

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

// Boards of thousands, filled and changed straight in the file, against the order read
// from the file itself: every offset and the place of every player.
void expectBoardAsStored(TestClient& client, DatabasePeek& db) {
    std::vector<std::string> order;
    for (const auto& row : db.rows("SELECT name FROM players ORDER BY score DESC, name_key"))
        order.push_back(row[0]);
    const auto size = static_cast<std::int64_t>(order.size());
    const std::int64_t last = std::max<std::int64_t>(0, size - 10);
    const auto expectPage = [&](const json& data, std::int64_t offset, const std::string& asked) {
        const auto& rows = data["players"];
        ASSERT_EQ(static_cast<std::int64_t>(rows.size()), std::min<std::int64_t>(10, size - offset))
            << asked;
        for (std::int64_t i = 0; i < static_cast<std::int64_t>(rows.size()); ++i) {
            ASSERT_EQ(rows[i]["scoreboardPosition"], offset + i + 1) << asked;
            ASSERT_EQ(rows[i]["playerName"], order[offset + i]) << asked << " row " << i;
        }
    };
    std::vector<std::int64_t> offsets;
    for (std::int64_t offset = 0; offset < size; offset += 7)
        offsets.push_back(offset);
    for (std::int64_t offset : {std::int64_t{255}, std::int64_t{256}, std::int64_t{257}, last,
                                size - 1, size, std::int64_t{999999999}})
        offsets.push_back(offset);
    for (const std::int64_t offset : offsets) {
        const auto data = client.call("getScoreboard", {{"scoreboardOffset", offset}})["data"];
        expectPage(data, offset >= size ? last : offset, "offset " + std::to_string(offset));
    }
    for (std::int64_t place = 0; place < size;
         place += (place < 20 || place > size - 20 ? 1 : 13)) {
        const auto data = client.call(
            "getScoreboard", {{"scoreboardOffset", 0}, {"playerName", order[place]}})["data"];
        ASSERT_EQ(data["playerFound"], true) << order[place];
        expectPage(data, std::min(std::max<std::int64_t>(0, place - 5), last), order[place]);
    }
}

// Many ties (forty scores for thousands of players, and every eleventh at 0), so bands
// begin and end inside a run of equal scores.
const char* const kSeedPlayers =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
    " INSERT INTO players(name, name_key, token_hash, email, score)"
    " SELECT 'Seeded' || i, 'seeded' || i, 'unused', '1',"
    "  CASE WHEN i % 11 = 0 THEN 0 ELSE (i * 37) % 40 * 1000 END FROM n";

TEST(ServerBoardBands, EveryPlaceAndOffsetFollowTheBoardAsPlayersJoinClimbRenameAndLeave) {
    RunningServer server;
    auto client = server.client();
    DatabasePeek db(server.databasePath());
    db.execute(kSeedPlayers);
    expectBoardAsStored(client, db);
    // Climbs across many bands, falls into the tie at 0, renames that reorder a tie, and
    // players leaving, spread out and from one stretch of the board, so bands split and fold.
    db.execute("UPDATE players SET score = score + 20500 WHERE id % 3 = 0");
    db.execute("UPDATE players SET score = 0 WHERE id % 7 = 0");
    db.execute("UPDATE players SET name = 'Renamed' || id, name_key = 'renamed' || id"
               " WHERE id % 13 = 0");
    db.execute("DELETE FROM players WHERE id % 5 = 0 OR score BETWEEN 6000 AND 14000");
    expectBoardAsStored(client, db);
    // The game's own way in: a new player and a score upload.
    const auto account = registerAccount(client, "Newcomer");
    client.call("updatePlayerDetails", merged(account.auth(), {{"playerScore", 30000}}));
    expectBoardAsStored(client, db);
}

TEST(ServerBoardBands, ABoardMadeBeforeTheBandsIsRankedTheSameOnOpen) {
    TempDir dir;
    const auto path = (dir.path() / "players.sqlite").string();
    std::ofstream(path).close();
    {
        // The tables as an earlier server left them.
        DatabasePeek old(path);
        for (const char* sql : {
                 "CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
                 " name_key TEXT NOT NULL UNIQUE, token_hash TEXT NOT NULL, email TEXT NOT NULL,"
                 " flag TEXT NOT NULL DEFAULT '0', title TEXT NOT NULL DEFAULT '',"
                 " score REAL NOT NULL DEFAULT 0, ascensions INTEGER)",
                 "CREATE INDEX players_by_score ON players(score DESC, name_key)",
                 "CREATE TABLE board_size (id INTEGER PRIMARY KEY CHECK (id = 1),"
                 " players INTEGER NOT NULL)",
                 "INSERT INTO board_size(id, players) VALUES(1, 0)",
                 "CREATE TRIGGER board_size_up AFTER INSERT ON players"
                 " BEGIN UPDATE board_size SET players = players + 1 WHERE id = 1; END",
                 "CREATE TRIGGER board_size_down AFTER DELETE ON players"
                 " BEGIN UPDATE board_size SET players = players - 1 WHERE id = 1; END",
                 kSeedPlayers,
             })
            old.execute(sql);
    }
    ServerProcess process({"--database", path, "--developer-token", developerToken()});
    const int port = process.waitForPort();
    ASSERT_GT(port, 0) << process.errors();
    TestClient client(port);
    DatabasePeek db(path);
    expectBoardAsStored(client, db);
    db.execute("UPDATE players SET score = score + 20500 WHERE id % 3 = 0");
    db.execute("DELETE FROM players WHERE id % 4 = 0");
    expectBoardAsStored(client, db);
}

} // namespace
