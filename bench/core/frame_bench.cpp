// The cost of one fixed-rate frame of the main scene, and how many change signals it sends.
//
// A frame must stay far below the 16.7 ms a 60 Hz frame has: the target is 1 % of it
// (167 us). A frame in which nothing of the game changed must send no change signal at all,
// so the views redraw nothing.
#include "core/game_manager.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "scene/main_scene.h"
#include "test_scene.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Scene {
    engine::FrameLoop loop;
    engine::Rng rng{20240601};
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    std::unique_ptr<core::GameManager> root;

    // A player some way into the game: gear in every slot, resources in every band of the
    // short number format, an active pet and a town.
    Scene() {
        root = std::make_unique<scene::MainScene>(engine::Services{loop, rng, clock, platform});
        root->_ready();
        qint64 value = 4;
        for (auto& slot : root->Slots) {
            slot.second = value;
            value *= 4;
        }
        root->Gold = 123456789;
        root->Wood = 98765;
        root->Herbs = 4567890;
        root->Ore = 12345678901;
        root->Mana = 314159;
        root->Mills = 40;
        root->Armories = 12;
        root->Stockpiles = 7;
        root->DeificCount = 2;
        root->Workload = 1e15; // the bar never fills: the frames measure the refresh alone
        loop.advance(2);
    }
    ~Scene() { root.reset(); }
};

// A whole frame: the root's frame update, then every panel's, the timers and the slides.
void BM_MainSceneFrame(benchmark::State& state) {
    Scene scene;
    testing_support::ChangeCounter changes(*scene.root);
    qint64 frames = 0;
    for (auto _ : state) {
        scene.loop.advance(1);
        ++frames;
    }
    // An idle player: only the town timer's shown second turns over, once in 60 frames.
    state.counters["changes_per_frame"] =
        benchmark::Counter(double(changes.count()) / double(frames));
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);

// The same frame while the player grinds: one grind-button press per frame, so progress,
// the bar and now and then a loot roll change between frames.
void BM_MainSceneFrameWhileGrinding(benchmark::State& state) {
    Scene scene;
    scene.root->Workload = 100000;
    for (auto _ : state) {
        scene.root->_on_grind_button_pressed();
        scene.loop.advance(1);
    }
}
BENCHMARK(BM_MainSceneFrameWhileGrinding)->Unit(benchmark::kMicrosecond);

} // namespace
