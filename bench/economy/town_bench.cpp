// The town's share of a frame. With the town panel open its citizens and clouds move every
// frame; a frame must stay as cheap as an idle one (the frame target is 1 % of the 16.7 ms
// of a 60 Hz frame, 167 us), and a refresh of the view only switches texts and flags.
#include "core/game_manager.h"
#include "economy/town.h"
#include "economy/town_view.h"
#include "engine/frame_loop.h"
#include "shell/navigation.h"
#include "test_scene.h"

#include <benchmark/benchmark.h>

namespace {

struct Scene {
    testing_support::TestScene scene;
    core::GameManager& root = scene.root();
    economy::Town& town = root.town();

    explicit Scene(bool open) {
        scene.rng().fallBackTo(20240601);
        root.Workload = 1e15;
        root.TownName = QStringLiteral("Oakby");
        root.Armories = root.Mills = root.Stockpiles = 160; // every building and citizen
        root.Wood = root.Herbs = root.Ore = 1'000'000'000;
        scene.advance(2);
        if (open) {
            root.canvas()
                ->find<shell::Navigation>(QStringLiteral("Navigation"))
                ->SwitchMenus(&town);
            scene.loop().advanceSeconds(1);
        }
    }
};

// Whole frames, the panel closed (arg 0) or open with everyone walking (arg 1).
void BM_FrameWithTheTown(benchmark::State& state) {
    Scene s(state.range(0) == 1);
    testing_support::ChangeCounter changes(s.root);
    qint64 frames = 0;
    for (auto _ : state) {
        s.scene.advance(1);
        ++frames;
    }
    state.counters["changes_per_frame"] =
        benchmark::Counter(double(changes.count()) / double(frames));
}
BENCHMARK(BM_FrameWithTheTown)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One refresh of the view: captions, buttons, the hall and 31 buildings.
void BM_Calibrate(benchmark::State& state) {
    Scene s(false);
    for (auto _ : state)
        s.town.TownSim->Calibrate();
}
BENCHMARK(BM_Calibrate)->Unit(benchmark::kMicrosecond);

} // namespace
