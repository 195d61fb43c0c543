// Saves per second and their p99 latency with 8 clients at once and with 128 (one account
// and one address each), the world request at 32 and 256 kept-alive connections, the page
// around a player and the last page on a board of 100,000, and a bare durable SQLite commit
// loop for comparison, measured in the same run.
#include "support/database_peek.h"
#include "support/server_harness.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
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

// Runs `clients` threads that each send `perClient` requests built by `request(i)`.
template <typename Request>
void runClients(benchmark::State& state, int port, int clients, int perClient, Request&& request,
                Latencies& out) {
    std::vector<std::vector<double>> perThread(clients);
    std::vector<int> failed(clients, 0);
    std::vector<std::string> sources;
    for (int i = 0; i < clients; ++i)
        sources.push_back(freshSourceAddress());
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
    {
        auto client = server.client();
        for (int i = 0; i < clients; ++i) {
            accounts.push_back(registerAccount(client, "Saver" + std::to_string(i)));
            records.push_back(fullSaveRecord(i));
            // Signed in first, as the game is before it saves: the token's one argon2id
            // check is not a save's cost.
            client.call("getPlayerRecords", accounts.back().auth());
        }
    }
    Latencies latencies;
    for (auto _ : state)
        runClients(
            state, server.port(), clients, savesEach,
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
    Latencies latencies;
    for (auto _ : state)
        runClients(
            state, server.port(), clients, std::max(50, 20000 / clients),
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
        DatabasePeek db(server_.databasePath());
        db.execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(kPlayers) +
            ") INSERT INTO players(name, name_key, token_hash, email, title, score, ascensions)"
            " SELECT 'Player' || i, 'player' || i, 'unused', '1', '[color=gold]Title', "
            " (i * 7919) % 1000003, i % 7 FROM n");
    }
    int port() const { return server_.port(); }

private:
    RunningServer server_;
};

BigBoard& bigBoard() {
    static BigBoard board;
    return board;
}

void scoreboardBenchmark(benchmark::State& state, const json& fields) {
    TestClient client(bigBoard().port());
    std::vector<double> latencies;
    for (auto _ : state) {
        const auto sent = Clock::now();
        const auto reply = client.call("getScoreboard", fields);
        latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        if (reply["data"]["players"].size() != 10) state.SkipWithError("short page");
    }
    state.counters["p99_ms"] = percentile(latencies, 0.99);
}

void BM_ScoreboardAroundPlayer(benchmark::State& state) {
    // Player50000's score puts it near the middle of the board.
    scoreboardBenchmark(state, {{"scoreboardOffset", 0}, {"playerName", "Player50000"}});
}
BENCHMARK(BM_ScoreboardAroundPlayer)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_ScoreboardLastPage(benchmark::State& state) {
    scoreboardBenchmark(state, {{"scoreboardOffset", 999999999}});
}
BENCHMARK(BM_ScoreboardLastPage)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
