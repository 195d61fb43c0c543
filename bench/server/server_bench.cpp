// Saves per second and their p99 latency with 8 clients at once and with 128 (one account
// and one address each), the world request at 32 and 256 kept-alive connections, the size the
// database's log reaches under a minute of 32 saving clients, pages of a board of 100,000 at
// the top, the middle and the end (by place and by offset), and a bare durable SQLite commit
// loop for comparison, measured in the same run.
#include "support/database_peek.h"
#include "support/server_harness.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

using namespace brimvale::server::testing;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * values.size()))];
}

// Each client keeps its connection, from an address of its own as a player on their own
// machine would.
struct Latencies {
    std::vector<double> all;
    std::int64_t requests = 0;
    std::int64_t failures = 0;

    void report(benchmark::State& state, const char* rateName) const {
        state.counters[rateName] =
            benchmark::Counter(static_cast<double>(requests), benchmark::Counter::kIsRate);
        state.counters["p50_ms"] = percentile(all, 0.50);
        state.counters["p99_ms"] = percentile(all, 0.99);
        state.counters["failures"] = static_cast<double>(failures);
    }
};

std::vector<std::string> freshSources(int count) {
    std::vector<std::string> sources;
    for (int i = 0; i < count; ++i)
        sources.push_back(freshSourceAddress());
    return sources;
}

// Runs a thread from each source address that sends `perClient` requests built by
// `request(i)`.
template <typename Request>
void runClients(benchmark::State& state, int port, const std::vector<std::string>& sources,
                int perClient, Request&& request, Latencies& out) {
    const int clients = static_cast<int>(sources.size());
    std::vector<std::vector<double>> perThread(clients);
    std::vector<int> failed(clients, 0);
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i)
        threads.emplace_back([&, i] {
            TestClient client(port, sources[i]);
            for (int n = 0; n < perClient; ++n) {
                const auto [action, fields] = request(i);
                const auto sent = Clock::now();
                const auto reply = client.call(action, fields);
                perThread[i].push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                if (!reply.value("success", false)) ++failed[i];
            }
        });
    for (auto& thread : threads)
        thread.join();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    for (int i = 0; i < clients; ++i) {
        out.all.insert(out.all.end(), perThread[i].begin(), perThread[i].end());
        out.failures += failed[i];
    }
    out.requests += static_cast<std::int64_t>(clients) * perClient;
}

void BM_Save(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const int savesEach = std::max(16, 2000 / clients);
    RunningServer server;
    std::vector<Account> accounts;
    std::vector<json> records;
    const auto sources = freshSources(clients);
    {
        auto client = server.client();
        for (int i = 0; i < clients; ++i) {
            accounts.push_back(registerAccount(client, "Saver" + std::to_string(i)));
            records.push_back(fullSaveRecord(i));
            // Signed in first from the player's own address, as the game is before it
            // saves: the token's one argon2id check is not a save's cost.
            TestClient(server.port(), sources[i]).call("getPlayerRecords", accounts.back().auth());
        }
    }
    Latencies latencies;
    for (auto _ : state)
        runClients(
            state, server.port(), sources, savesEach,
            [&](int i) {
                return std::pair{std::string("updatePlayerRecords"),
                                 merged(accounts[i].auth(), {{"primaryRecord", records[i]}})};
            },
            latencies);
    latencies.report(state, "saves_per_s");
}
BENCHMARK(BM_Save)->Arg(8)->Arg(128)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GetWorld(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    RunningServer server;
    const auto sources = freshSources(clients);
    Latencies latencies;
    for (auto _ : state)
        runClients(
            state, server.port(), sources, std::max(50, 20000 / clients),
            [](int) {
                return std::pair{std::string("getWorld"), json::object()};
            },
            latencies);
    latencies.report(state, "requests_per_s");
}
BENCHMARK(BM_GetWorld)
    ->Arg(32)
    ->Arg(256)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// 32 players saving back to back for a minute: how large the database's log grows on disk.
void BM_LogUnderSaveLoad(benchmark::State& state) {
    constexpr int kClients = 32;
    constexpr auto kRun = std::chrono::seconds(60);
    RunningServer server;
    std::vector<Account> accounts;
    const auto sources = freshSources(kClients);
    {
        auto client = server.client();
        for (int i = 0; i < kClients; ++i) {
            accounts.push_back(registerAccount(client, "Logger" + std::to_string(i)));
            TestClient(server.port(), sources[i]).call("getPlayerRecords", accounts.back().auth());
        }
    }
    const std::string log = server.databasePath() + "-wal";
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        std::atomic<std::uintmax_t> largest{0};
        std::thread watcher([&] {
            while (!stop) {
                std::error_code missing;
                const auto size = std::filesystem::file_size(log, missing);
                if (!missing && size > largest) largest = size;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        std::vector<std::vector<double>> latencies(kClients);
        std::atomic<std::int64_t> failures{0};
        const auto start = Clock::now();
        std::vector<std::thread> savers;
        for (int i = 0; i < kClients; ++i)
            savers.emplace_back([&, i] {
                TestClient client(server.port(), sources[i]);
                for (std::int64_t n = 1; Clock::now() - start < kRun; ++n) {
                    const auto sent = Clock::now();
                    const auto reply = client.call(
                        "updatePlayerRecords",
                        merged(accounts[i].auth(), {{"primaryRecord", fullSaveRecord(n)}}));
                    latencies[i].push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                    if (!reply.value("success", false)) ++failures;
                }
            });
        for (auto& saver : savers)
            saver.join();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        stop = true;
        watcher.join();
        std::vector<double> all;
        for (const auto& each : latencies)
            all.insert(all.end(), each.begin(), each.end());
        state.counters["largest_log_MB"] = static_cast<double>(largest) / (1024.0 * 1024.0);
        state.counters["saves_per_s"] =
            benchmark::Counter(static_cast<double>(all.size()), benchmark::Counter::kIsRate);
        state.counters["p50_ms"] = percentile(all, 0.50);
        state.counters["p99_ms"] = percentile(all, 0.99);
        state.counters["failures"] = static_cast<double>(failures);
    }
}
BENCHMARK(BM_LogUnderSaveLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The same durability the server asks for, without HTTP, JSON or accounts.
void BM_BareSqliteDurableCommit(benchmark::State& state) {
    TempDir dir;
    sqlite3* db = nullptr;
    sqlite3_open((dir.path() / "bare.sqlite").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                 "CREATE TABLE records(id INTEGER PRIMARY KEY, record TEXT NOT NULL);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *begin, *put, *commit;
    sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO records(id, record) VALUES(?1, ?2)", -1, &put,
                       nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    const std::string record = fullSaveRecord(1).dump();
    std::int64_t n = 0;
    for (auto _ : state) {
        sqlite3_step(begin);
        sqlite3_reset(begin);
        sqlite3_bind_int64(put, 1, n++ % 8);
        sqlite3_bind_text(put, 2, record.data(), static_cast<int>(record.size()), SQLITE_STATIC);
        sqlite3_step(put);
        sqlite3_reset(put);
        sqlite3_step(commit);
        sqlite3_reset(commit);
    }
    state.counters["commits_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["record_bytes"] = static_cast<double>(record.size());
    sqlite3_finalize(begin);
    sqlite3_finalize(put);
    sqlite3_finalize(commit);
    sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteDurableCommit)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime();

class BigBoard {
public:
    static constexpr int kPlayers = 100000;
    BigBoard() {
        // Seeded straight into the file: 100,000 registrations would spend their time hashing.
        // Every tenth player never uploaded a score, so the bottom 10,000 places are one tie.
        DatabasePeek db(server_.databasePath());
        db.execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(kPlayers) +
            ") INSERT INTO players(name, name_key, token_hash, email, title, score, ascensions)"
            " SELECT 'Player' || i, 'player' || i, 'unused', '1', '[color=gold]Title', "
            " CASE WHEN i % 10 = 0 THEN 0 ELSE (i * 7919) % 1000003 END, i % 7 FROM n");
    }
    int port() const { return server_.port(); }
    // The board's own order, read straight from the file.
    std::string nameAtPlace(std::int64_t place) {
        DatabasePeek db(server_.databasePath());
        return db.value("SELECT name FROM players ORDER BY score DESC, name_key LIMIT 1 OFFSET " +
                        std::to_string(place - 1));
    }

private:
    RunningServer server_;
};

BigBoard& bigBoard() {
    static BigBoard board;
    return board;
}

void scoreboardBenchmark(benchmark::State& state, const json& fields,
                         std::int64_t expectedPlace = 0) {
    TestClient client(bigBoard().port());
    std::vector<double> latencies;
    for (auto _ : state) {
        const auto sent = Clock::now();
        const auto reply = client.call("getScoreboard", fields);
        latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        const auto& rows = reply["data"]["players"];
        if (rows.size() != 10) state.SkipWithError("short page");
        if (expectedPlace > 0) {
            bool found = false;
            for (const auto& row : rows)
                found = found || (row["playerName"] == fields["playerName"] &&
                                  row["scoreboardPosition"] == expectedPlace);
            if (!found) state.SkipWithError("the player is not at the expected place");
        }
    }
    state.counters["p50_ms"] = percentile(latencies, 0.50);
    state.counters["p99_ms"] = percentile(latencies, 0.99);
}

// The page around the player at a place: the top, the middle, inside the tie at the bottom
// and the very last place.
void BM_ScoreboardAroundPlace(benchmark::State& state) {
    const std::int64_t place = state.range(0);
    const std::string name = bigBoard().nameAtPlace(place);
    scoreboardBenchmark(state, {{"scoreboardOffset", 0}, {"playerName", name}}, place);
}
BENCHMARK(BM_ScoreboardAroundPlace)
    ->Arg(1)
    ->Arg(5000)
    ->Arg(50000)
    ->Arg(95000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

// The first page, the middle of the board by offset and the last page.
void BM_ScoreboardAtOffset(benchmark::State& state) {
    scoreboardBenchmark(state, {{"scoreboardOffset", state.range(0)}});
}
BENCHMARK(BM_ScoreboardAtOffset)
    ->Arg(0)
    ->Arg(50000)
    ->Arg(999999999)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
