// What a flood of wrong sign-ins (each one an argon2id check) costs the other players:
// the world request and proved saves, each from an address of its own, measured quiet and
// then with the flood running from many addresses. With --wrk, wrk measures the world
// request on kept-alive connections during the flood as well.
//
//   sign_in_flood [--flood N] [--addresses N] [--seconds N] [--wrk CONNECTIONS]
#include "game_server.h"
#include "support/server_harness.h"

#include <brimvale/server/server_config.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace brimvale::server;
using brimvale::server::testing::sha256Hex;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

struct Options {
    int flood = 300;     // concurrent wrong sign-ins
    int addresses = 900; // that they come from
    int seconds = 15;    // of measuring, quiet and flooded each
    int wrkConnections = 0;
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const int value = std::stoi(argv[i + 1]);
        if (key == "--flood") options.flood = value;
        if (key == "--addresses") options.addresses = value;
        if (key == "--seconds") options.seconds = value;
        if (key == "--wrk") options.wrkConnections = value;
    }
    return options;
}

// 127.x.y.z from a block of its own for each role.
std::string address(int block, int n) {
    return "127." + std::to_string(block) + "." + std::to_string(n / 250) + "." +
           std::to_string(1 + n % 250);
}

class Client {
public:
    Client(int port, const std::string& from) : http_("127.0.0.1", port) {
        http_.set_interface(from);
        http_.set_keep_alive(true);
        http_.set_tcp_nodelay(true);
        http_.set_read_timeout(60, 0);
    }
    // The reply envelope, or null when none came.
    json call(json fields) {
        fields["developerToken"] = testing::developerToken();
        const auto result = http_.Post(GameServer::kEndpoint, fields.dump(), "application/json");
        if (!result) return nullptr;
        return json::parse(result->body, nullptr, false);
    }

private:
    httplib::Client http_;
};

struct Samples {
    std::mutex mutex;
    std::vector<double> ms;
    int failures = 0;
    void add(double value, bool ok) {
        std::lock_guard lock(mutex);
        ms.push_back(value);
        failures += ok ? 0 : 1;
    }
    std::string summary() {
        std::lock_guard lock(mutex);
        if (ms.empty()) return "no samples";
        std::sort(ms.begin(), ms.end());
        auto at = [&](double p) {
            return ms[std::min(ms.size() - 1, static_cast<size_t>(p * ms.size()))];
        };
        char text[160];
        std::snprintf(text, sizeof text,
                      "%6zu requests  p50 %7.2f ms  p99 %7.2f ms  max %7.2f ms  %d failed",
                      ms.size(), at(0.5), at(0.99), ms.back(), failures);
        return text;
    }
    void clear() {
        std::lock_guard lock(mutex);
        ms.clear();
        failures = 0;
    }
};

double sinceMs(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

} // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    const auto dir = std::filesystem::temp_directory_path() /
                     ("brimvale-flood-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    ServerConfig config;
    config.databasePath = (dir / "players.sqlite").string();
    config.developerToken = testing::developerToken();
    config.registrationsPerAddress = 0;
    config.maxConnectionsPerAddress = 64;
    auto server = std::make_unique<GameServer>(config);
    if (!server->start()) {
        std::cerr << "server did not start: " << server->error() << "\n";
        return 1;
    }
    const int port = server->port();

    // The players under attack, and the players who only want to play.
    constexpr int kVictims = 64;
    constexpr int kPlayers = 8;
    {
        Client setup(port, "127.0.0.1");
        for (int i = 0; i < kVictims + kPlayers; ++i)
            setup.call({{"action", "addPlayer"},
                        {"playerName", "Player" + std::to_string(i)},
                        {"playerToken", sha256Hex("pw" + std::to_string(i))},
                        {"playerEmail", "1"}});
    }
    json record = json::object();
    for (int i = 0; record.size() < 188; ++i)
        record["Field" + std::to_string(i)] = i * 1000003;

    std::atomic<bool> stop{false};
    Samples worlds, saves;
    std::vector<std::thread> probes;
    for (int i = 0; i < 4; ++i)
        probes.emplace_back([&, i] {
            Client client(port, address(4, i));
            while (!stop) {
                const auto start = Clock::now();
                const auto reply = client.call({{"action", "getWorld"}});
                worlds.add(sinceMs(start), reply.is_object() && reply.value("success", false));
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    for (int i = 0; i < kPlayers; ++i)
        probes.emplace_back([&, i] {
            Client client(port, address(5, i));
            const json auth = {{"playerName", "Player" + std::to_string(kVictims + i)},
                               {"playerToken", sha256Hex("pw" + std::to_string(kVictims + i))}};
            // Signed in once, as the game does, so later saves need no hash.
            auto signIn = auth;
            signIn["action"] = "getPlayerRecords";
            client.call(signIn);
            auto save = auth;
            save["action"] = "updatePlayerRecords";
            save["primaryRecord"] = record;
            while (!stop) {
                const auto start = Clock::now();
                const auto reply = client.call(save);
                saves.add(sinceMs(start), reply.is_object() && reply.value("success", false));
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });

    std::cout << "server on port " << port << "; load average at start " << loadAverage() << "\n";
    std::this_thread::sleep_for(std::chrono::seconds(1));
    worlds.clear();
    saves.clear();
    std::this_thread::sleep_for(std::chrono::seconds(options.seconds));
    std::cout << "quiet      getWorld " << worlds.summary() << "\n";
    std::cout << "quiet      save     " << saves.summary() << "\n";

    std::atomic<bool> stopFlood{false};
    std::mutex answersMutex;
    std::map<std::string, long> answers;
    Samples flooded;
    std::vector<std::thread> flood;
    const int perThread = std::max(1, options.addresses / options.flood);
    for (int t = 0; t < options.flood; ++t)
        flood.emplace_back([&, t] {
            std::vector<std::unique_ptr<Client>> clients;
            for (int a = 0; a < perThread; ++a)
                clients.push_back(std::make_unique<Client>(port, address(3, t * perThread + a)));
            std::mt19937 random(static_cast<unsigned>(t));
            std::map<std::string, long> mine;
            for (long n = 0; !stopFlood; ++n) {
                const int victim = static_cast<int>(random() % kVictims);
                const auto start = Clock::now();
                const auto reply = clients[n % clients.size()]->call(
                    {{"action", "getPlayerRecords"},
                     {"playerName", "Player" + std::to_string(victim)},
                     {"playerToken", sha256Hex("guess" + std::to_string(random()))}});
                flooded.add(sinceMs(start), reply.is_object());
                std::string message = reply.is_object() ? reply.value("message", "") : "no answer";
                if (message.rfind("Too many failed logins", 0) == 0) message = "(a wait)";
                ++mine[message];
            }
            std::lock_guard lock(answersMutex);
            for (const auto& [message, count] : mine)
                answers[message] += count;
        });

    std::this_thread::sleep_for(std::chrono::seconds(2));
    worlds.clear();
    saves.clear();
    flooded.clear();
    std::thread wrk;
    std::string wrkOutput;
    if (options.wrkConnections > 0) {
        const auto script = dir / "world.lua";
        std::ofstream(script) << "wrk.method = \"POST\"\n"
                                 "wrk.headers[\"Content-Type\"] = \"application/json\"\n"
                                 "wrk.body = '{\"action\":\"getWorld\",\"developerToken\":\""
                              << testing::developerToken() << "\"}'\n";
        const std::string command =
            "wrk -t4 -c" + std::to_string(options.wrkConnections) + " -d" +
            std::to_string(std::max(2, options.seconds - 2)) + "s --latency -s " + script.string() +
            " http://127.0.0.1:" + std::to_string(port) + GameServer::kEndpoint + " 2>&1";
        wrk = std::thread([command, &wrkOutput] {
            if (FILE* pipe = popen(command.c_str(), "r")) {
                char buffer[512];
                while (fgets(buffer, sizeof buffer, pipe))
                    wrkOutput += buffer;
                pclose(pipe);
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::seconds(options.seconds));
    const std::string loadDuring = loadAverage();
    std::cout << "flooded    getWorld " << worlds.summary() << "\n";
    std::cout << "flooded    save     " << saves.summary() << "\n";
    std::cout << "the flood itself    " << flooded.summary() << "\n";
    if (wrk.joinable()) wrk.join();
    stopFlood = true;
    for (auto& thread : flood)
        thread.join();
    stop = true;
    for (auto& thread : probes)
        thread.join();
    std::cout << "flood answers (" << options.flood << " at once from " << perThread * options.flood
              << " addresses):\n";
    for (const auto& [message, count] : answers)
        std::cout << "  " << count << "  " << message << "\n";
    if (!wrkOutput.empty()) std::cout << "wrk getWorld during the flood:\n" << wrkOutput;
    std::cout << "load average during the flood " << loadDuring << "\n";
    server->stop();
    std::filesystem::remove_all(dir);
    return 0;
}
