// The stand-alone executable: killed in the middle of saves, it keeps what it acknowledged.
#include "support/database_peek.h"
#include "support/server_harness.h"
#include "support/server_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

using namespace brimvale::server::testing;
using nlohmann::json;

namespace {

// Port 0 asks the system for any free port, so the real number has to come from waitForPort. The
// database path is fixed by the file, so a second server given the same file opens the same data.
std::string writeConfig(const TempDir& dir) {
    const auto path = (dir.path() / "server.json").string();
    std::ofstream(path) << json({{"bindAddress", "127.0.0.1"},
                                 {"port", 0},
                                 {"databasePath", (dir.path() / "players.sqlite").string()},
                                 {"developerToken", developerToken()}})
                               .dump();
    return path;
}

TEST(ServerDurability, KilledMidStreamOfSavesKeepsEveryAcknowledgedSave) {
    constexpr int kSavers = 4;
    TempDir dir;
    const std::string config = writeConfig(dir);
    std::vector<Account> accounts;
    // Atomics cannot be copied or moved, so the vector is made at full size and never grows. Slot
    // i, zero until a first success, is written by saver i alone.
    std::vector<std::atomic<std::int64_t>> acknowledged(kSavers);
    {
        ServerProcess process({"--config", config});
        const int port = process.waitForPort();
        ASSERT_GT(port, 0);
        TestClient setup(port);
        for (int i = 0; i < kSavers; ++i)
            accounts.push_back(registerAccount(setup, "Durable" + std::to_string(i)));

        std::atomic<bool> stop{false};
        std::vector<std::thread> savers;
        // The savers read accounts by reference, so it must be full before the first thread
        // starts: a later push_back could move its elements under them.
        for (int i = 0; i < kSavers; ++i)
            savers.emplace_back([&, i] {
                httplib::Client http("127.0.0.1", port);
                // Each saver waits for its answer before sending n + 1, so at most one of its
                // saves is unanswered at any moment; the upper bound checked after the restart
                // rests on this.
                for (std::int64_t n = 1; !stop; ++n) {
                    json request =
                        merged(accounts[i].auth(), {{"action", "updatePlayerRecords"},
                                                    {"developerToken", developerToken()},
                                                    {"primaryRecord", fullSaveRecord(n)}});
                    const auto result = http.Post("/projects/toviks-server/execute.php",
                                                  request.dump(), "application/json");
                    if (!result) return; // the server is gone
                    const auto reply = json::parse(result->body, nullptr, false);
                    if (!reply.is_discarded() && reply.value("success", false)) acknowledged[i] = n;
                }
            });
        // Let the saves run, then kill the server without warning while they go on.
        while (acknowledged[kSavers - 1] < 50)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // SIGKILL cannot be caught, so the server gets no chance to finish a commit or tidy its
        // files. What it had already handed to the kernel survives, so this covers the death of
        // the process, not a loss of power.
        process.kill(SIGKILL);
        // A death by signal is reported as 128 plus its number, here 128 + 9 = 137. Waiting also
        // makes sure the old process has gone before another opens the database.
        EXPECT_EQ(process.wait(), 128 + SIGKILL);
        stop = true;
        // Joining has to happen inside this block, because the savers use its stop and port; it
        // also makes the acknowledged numbers final before they are compared.
        for (auto& saver : savers)
            saver.join();
    }

    ServerProcess restarted({"--config", config});
    const int port = restarted.waitForPort();
    ASSERT_GT(port, 0);
    TestClient client(port);
    for (int i = 0; i < kSavers; ++i) {
        const auto record =
            client.call("getPlayerRecords", accounts[i].auth())["data"]["primaryRecord"];
        ASSERT_TRUE(record.is_object()) << accounts[i].name;
        // The save in flight at the kill may or may not have landed; none acknowledged is lost.
        const std::int64_t stored = record["SaveCounter"];
        // With 57 acknowledged, 57 or 58 may be stored: save 58 can have been committed while its
        // answer was lost in the kill. A stored 56 would mean a lost save.
        EXPECT_GE(stored, acknowledged[i].load()) << accounts[i].name;
        EXPECT_LE(stored, acknowledged[i].load() + 1) << accounts[i].name;
        // Comparing the whole record catches a mixture of two saves, which the counter alone would
        // miss.
        EXPECT_EQ(record, fullSaveRecord(stored));
    }
    restarted.kill(SIGTERM);
    EXPECT_EQ(restarted.wait(), 0);
    EXPECT_EQ(
        DatabasePeek((dir.path() / "players.sqlite").string()).value("PRAGMA integrity_check"),
        "ok");
}

TEST(ServerDurability, StopSignalsFinishTheSavesInFlightAndExitCleanly) {
    for (const int signal : {SIGTERM, SIGINT}) {
        TempDir dir;
        constexpr int kSavers = 4;
        std::vector<Account> accounts;
        std::vector<std::atomic<std::int64_t>> acknowledged(kSavers);
        ServerProcess process({"--config", writeConfig(dir)});
        const int port = process.waitForPort();
        ASSERT_GT(port, 0);
        TestClient setup(port);
        for (int i = 0; i < kSavers; ++i)
            accounts.push_back(registerAccount(setup, "Stopping" + std::to_string(i)));
        std::vector<std::thread> savers;
        for (int i = 0; i < kSavers; ++i)
            savers.emplace_back([&, i] {
                TestClient client(port);
                // A saver gives up on its first failed post, so a slow answer must not be taken
                // for a stopped server; hence sixty seconds.
                client.http().set_read_timeout(60, 0);
                for (std::int64_t n = 1;; ++n) {
                    const auto result = client.http().Post(
                        "/projects/toviks-server/execute.php",
                        merged(accounts[i].auth(), {{"action", "updatePlayerRecords"},
                                                    {"developerToken", developerToken()},
                                                    {"primaryRecord", fullSaveRecord(n)}})
                            .dump(),
                        "application/json");
                    if (!result) return; // the server has stopped
                    if (json::parse(result->body, nullptr, false).value("success", false))
                        acknowledged[i] = n;
                }
            });
        while (acknowledged[kSavers - 1] < 20)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        process.kill(signal);
        // Exit status 0 shows that the signal was handled; dying from it would give 143 for
        // SIGTERM or 130 for SIGINT.
        EXPECT_EQ(process.wait(), 0) << "signal " << signal << ":\n" << process.errors();
        for (auto& saver : savers)
            saver.join();

        const auto database = dir.path() / "players.sqlite";
        // The log was written into the database on the way out.
        EXPECT_FALSE(std::filesystem::exists(database.string() + "-wal") &&
                     std::filesystem::file_size(database.string() + "-wal") > 0);
        // Opened only after the look at the -wal file, since an SQLite connection to a database in
        // WAL mode can create that file itself.
        DatabasePeek db(database.string());
        EXPECT_EQ(db.value("PRAGMA integrity_check"), "ok");
        for (int i = 0; i < kSavers; ++i) {
            const auto stored = json::parse(
                db.value("SELECT record FROM records JOIN players ON players.id = records.player_id"
                         " WHERE players.name = '" +
                         accounts[i].name + "'"));
            EXPECT_GE(stored["SaveCounter"].get<std::int64_t>(), acknowledged[i].load());
        }
    }
}

TEST(ServerDurability, TheLogStaysWithinItsBoundThroughTwentyThousandSaves) {
    // Four players saving back to back, so that saves also share commits.
    constexpr int kSavers = 4;
    constexpr int kSavesEach = 5000;
    // 2,097,152 bytes, the same two megabytes as the --max-log-megabytes argument below; the two
    // have to change together.
    constexpr std::uintmax_t kBound = 2 * 1024 * 1024;
    TempDir dir;
    ServerProcess process({"--config", writeConfig(dir), "--max-log-megabytes", "2"});
    const int port = process.waitForPort();
    ASSERT_GT(port, 0);
    std::vector<Account> accounts;
    {
        TestClient setup(port);
        for (int i = 0; i < kSavers; ++i)
            accounts.push_back(registerAccount(setup, "Tireless" + std::to_string(i)));
    }
    const std::string log = (dir.path() / "players.sqlite-wal").string();
    std::atomic<std::uintmax_t> largest{0};
    std::atomic<int> acknowledged{0};
    std::vector<std::thread> savers;
    for (int i = 0; i < kSavers; ++i)
        savers.emplace_back([&, i] {
            TestClient client(port);
            // One reading over the bound stops all four savers, not just the one that took it, so
            // a runaway log fails the test early.
            for (int n = 1; n <= kSavesEach && largest <= kBound; ++n) {
                const auto reply =
                    client.call("updatePlayerRecords",
                                merged(accounts[i].auth(), {{"primaryRecord", fullSaveRecord(n)}}));
                acknowledged += reply.value("success", false) ? 1 : 0;
                std::error_code missing;
                // When the file does not exist, file_size returns the largest uintmax_t and sets
                // missing, which the loop below tests before it believes the size.
                const auto size = std::filesystem::file_size(log, missing);
                // Raises largest to size unless another saver has already gone as high. From 100
                // with size 300, the first exchange succeeds but leaves seen at 100; the second
                // fails, loads 300 into seen and so ends the loop.
                for (auto seen = largest.load(); !missing && size > seen;)
                    largest.compare_exchange_weak(seen, size);
            }
        });
    for (auto& saver : savers)
        saver.join();
    ASSERT_LE(largest, kBound);
    // Over 512 KiB must have been seen, or staying under the bound would prove nothing.
    EXPECT_GT(largest, kBound / 4) << "the saves did fill the log";
    EXPECT_EQ(acknowledged, kSavers * kSavesEach);
    TestClient client(port);
    for (const auto& account : accounts)
        EXPECT_EQ(client.call("getPlayerRecords", account.auth())["data"]["primaryRecord"],
                  fullSaveRecord(kSavesEach))
            << account.name;
    process.kill(SIGTERM);
    EXPECT_EQ(process.wait(), 0);
    EXPECT_EQ(
        DatabasePeek((dir.path() / "players.sqlite").string()).value("PRAGMA integrity_check"),
        "ok");
}

// The log here is the server's error output, not SQLite's -wal file. The secrets and the marker
// are sent in requests first, and the output is searched once the server has exited and can add no
// more to it.
TEST(ServerDurability, TheLogHoldsNoSecretAndNoRecord) {
    TempDir dir;
    ServerProcess process({"--config", writeConfig(dir)});
    const int port = process.waitForPort();
    ASSERT_GT(port, 0);
    TestClient client(port);
    const std::string marker = "RecordContentThatMustNotBeLogged";
    const auto account = registerAccount(client, "Quiet", "hunter2");
    client.call("updatePlayerRecords",
                merged(account.auth(), {{"primaryRecord", {{"Log", marker}}}}));
    client.call("updatePlayerRecords", merged(account.auth(), {{"primaryRecord", marker}}));
    client.call("getPlayerRecords", {{"playerName", "Quiet"}, {"playerToken", tokenOf("guess")}});
    client.call("updatePlayerToken", {{"playerName", "Quiet"},
                                      {"currentPlayerToken", account.token},
                                      {"newPlayerToken", tokenOf("hunter3")}});
    process.kill(SIGTERM);
    ASSERT_EQ(process.wait(), 0);
    const std::string& log = process.errors();
    // An empty log would pass every search below, so a line known to be in it is looked for first.
    EXPECT_NE(log.find("serving http"), std::string::npos) << "the log was read";
    for (const std::string& secret : {account.token, tokenOf("guess"), tokenOf("hunter3"),
                                      std::string("hunter2"), developerToken(), marker})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in:\n" << log;
}

TEST(ServerDurability, ExecutableRefusesPlainHttpOffLoopback) {
    TempDir dir;
    ServerProcess process({"--config", writeConfig(dir), "--bind", "0.0.0.0"});
    EXPECT_EQ(process.waitForPort(), 0);
    EXPECT_EQ(process.wait(), 1);
    EXPECT_NE(process.errors().find("plain HTTP is only served on a loopback address"),
              std::string::npos)
        << process.errors();
}

} // namespace
