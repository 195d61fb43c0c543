// How long the start-up's cloud load takes for a record saved a week ago (the 83 loot rolls,
// 16 token draws and town yields of the longest time away, with every region open), and how
// long one save takes to build its 188-key record and write it as JSON.
#include "account/data_folder.h"
#include "account/save_manager.h"
#include "account/save_record.h"
#include "account/save_upload.h"
#include "account/server_connection.h"
#include "core/game_manager.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "scene/main_scene.h"

#include <QDir>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qint64 kNow = 1767225600;

QJsonObject weekOldRecord() {
    QJsonObject record = account::newPlayerRecord();
    record["Username"] = "Bench";
    record["TimeSince"] = kNow - 7 * 24 * 3600;
    for (const char* region : {"Forest", "Lake", "Desert", "Volcano", "Void"})
        record[region] = 1;
    qint64 value = 256;
    for (const QString& slot : core::GameState::SlotNames) {
        record[slot] = value;
        value = value == 256 ? 4096 : 256;
    }
    return record;
}

// A main scene with an account that uploads nowhere.
struct Scene {
    engine::FrameLoop loop;
    engine::Rng rng{20240601};
    engine::ManualClock clock{kNow};
    engine::RecordingPlatform platform;
    account::SaveManager saves{account::DataFolder(QDir::tempPath() + "/brimvale-save-bench")};
    account::ServerConnection server{account::ServerEndpoint::unusable("benchmark"), QString()};
    std::unique_ptr<core::GameManager> root;

    explicit Scene(const QJsonObject& record) {
        saves.FetchedData = record;
        root = std::make_unique<scene::MainScene>(engine::Services{loop, rng, clock, platform});
        account::connectAccount(*root, saves, server);
    }
    ~Scene() { root.reset(); }
};

void BM_CloudLoadAfterAWeek(benchmark::State& state) {
    const QJsonObject record = weekOldRecord();
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>(record);
        state.ResumeTiming();
        scene->root->_ready();
        state.PauseTiming();
        benchmark::DoNotOptimize(scene->root->Wood);
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CloudLoadAfterAWeek)->Unit(benchmark::kMillisecond);

void BM_BuildAndWriteSaveRecord(benchmark::State& state) {
    Scene scene(weekOldRecord());
    scene.root->_ready();
    for (auto _ : state) {
        const QByteArray json =
            QJsonDocument(account::saveRecord(*scene.root, kNow)).toJson(QJsonDocument::Compact);
        benchmark::DoNotOptimize(json.data());
    }
}
BENCHMARK(BM_BuildAndWriteSaveRecord)->Unit(benchmark::kMicrosecond);

} // namespace
