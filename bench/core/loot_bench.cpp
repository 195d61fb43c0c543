// How fast the loot roll runs with its log lines: one roll at a time, and the 83 rolls in a
// row that a return from time away makes at most (target: under 2 ms for the 83).
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "scene/main_scene.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A started main scene at the Void with its gear part Epic and part Mythical, so that rolls
// both upgrade and sell, every loot-log filter on.
struct Scene {
    engine::FrameLoop loop;
    engine::Rng rng{20240601};
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    std::unique_ptr<core::GameManager> root;

    Scene() {
        root = std::make_unique<scene::MainScene>(engine::Services{loop, rng, clock, platform});
        root->_ready();
        root->Location = QStringLiteral("Void");
        root->MaxRarityRoll = 43;
        root->CharmChance = 300;
        root->ActivePet = QStringLiteral("Timberwolf");
        qint64 value = 256;
        for (auto& slot : root->Slots) {
            slot.second = value;
            value = value == 256 ? 4096 : 256;
        }
        root->Power = 10 * 2176;
        // Start from a log that is already long, so the cut runs as it does in play.
        for (int i = 0; i < 140; ++i)
            root->lootLog().appendText(QStringLiteral("\nSold [color=purple]Epic Ring[/color] for "
                                                      "[color=yellow]256 gold[/color]"));
    }
    ~Scene() { root.reset(); }

    void roll() { root->RollLoot(1, 43, 0, 0); }
};

void BM_LootRoll(benchmark::State& state) {
    Scene scene;
    for (auto _ : state)
        scene.roll();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LootRoll);

// The offline progress's rolls: MinRoll 1, MaxRoll 43 with the Void open.
void BM_TimeAway83Rolls(benchmark::State& state) {
    Scene scene;
    for (auto _ : state)
        for (int i = 0; i < 83; ++i)
            scene.roll();
    state.SetItemsProcessed(state.iterations() * 83);
    state.counters["log_chars"] = double(scene.root->lootLog().text().size());
}
BENCHMARK(BM_TimeAway83Rolls)->Unit(benchmark::kMillisecond);

} // namespace
