// What moving through the game costs a frame: the menu's three groups sliding, one panel in
// and another out, and a travel with the map sliding away. Each figure is a whole frame of the
// main scene (the root, every panel, the timers and the slides), to set beside the idle frame
// of the core benchmark; a 60 Hz frame has 16.7 ms.
#include "core/game_manager.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "scene/main_scene.h"
#include "shell/navigation.h"
#include "shell/world_map.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A slide of 0.15 s takes 9 frames; one more lets every slide end.
constexpr int kSlideFrames = 10;

struct Scene {
    engine::FrameLoop loop;
    engine::Rng rng{20240601};
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    std::unique_ptr<core::GameManager> root;
    shell::Navigation* nav;
    shell::WorldMap* map;

    // Half-way up the ladder with two regions bought, so that the locks and the dungeon list
    // have work to do.
    Scene() {
        root = std::make_unique<scene::MainScene>(engine::Services{loop, rng, clock, platform});
        root->_ready();
        for (auto& slot : root->Slots)
            slot.second = 4096;
        root->Hills = root->Forest = 1;
        root->TowerKeys = 5;
        root->Workload = 1e15; // the bar never fills
        nav = root->canvas()->find<shell::Navigation>(QStringLiteral("Navigation"));
        map = root->canvas()->find<shell::WorldMap>(QStringLiteral("Map"));
        loop.advance(2);
    }
    ~Scene() { root.reset(); }
};

// The menu opening and closing: every frame has the three groups sliding.
void BM_FrameWhileTheMenuSlides(benchmark::State& state) {
    Scene scene;
    qint64 frames = 0;
    for (auto _ : state) {
        scene.nav->toggle_menu();
        scene.loop.advance(kSlideFrames);
        frames += kSlideFrames;
    }
    state.counters["frame_us"] = benchmark::Counter(
        double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWhileTheMenuSlides)->Unit(benchmark::kMicrosecond);

// A press of a menu entry: the menu closes, the new panel slides in and the open one out.
void BM_FrameWhilePanelsSwitch(benchmark::State& state) {
    Scene scene;
    bool map = false;
    qint64 frames = 0;
    for (auto _ : state) {
        scene.nav->opened = 1;
        (map ? scene.nav->MapButton : scene.nav->StoreButton)->press();
        map = !map;
        scene.loop.advance(kSlideFrames);
        frames += kSlideFrames;
    }
    state.counters["frame_us"] = benchmark::Counter(
        double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWhilePanelsSwitch)->Unit(benchmark::kMicrosecond);

// One travel between the Hills and the Forest, alone: the row's values, the pictures, the
// tints and the start of the map's slide.
void BM_Travel(benchmark::State& state) {
    Scene scene;
    bool forest = false;
    for (auto _ : state) {
        forest ? scene.map->_on_forest_button_pressed() : scene.map->_on_hills_button_pressed();
        forest = !forest;
        // The map's slide runs out untimed, so that slides do not pile up.
        state.PauseTiming();
        scene.loop.advance(kSlideFrames);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Travel)->Unit(benchmark::kMicrosecond);

} // namespace
