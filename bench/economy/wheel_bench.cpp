// The prize wheel's share of a frame. While the wheel turns, a main-scene frame must stay as
// far below the 16.7 ms of a 60 Hz frame as an idle one (the frame target is 1 % of it,
// 167 us) and send only the wheel's own turn; a spin paid out at once is a button press.
#include "core/game_manager.h"
#include "economy/wheel.h"
#include "economy/wheel_animation.h"
#include "engine/frame_loop.h"
#include "test_scene.h"

#include <benchmark/benchmark.h>

namespace {

// A main scene whose draws all come from a seeded source, with tokens for every spin.
struct Scene {
    testing_support::TestScene scene;
    core::GameManager& root = scene.root();
    economy::TheWheel& wheel = root.theWheel();

    Scene() {
        scene.rng().fallBackTo(20240601);
        root.Workload = 1e15; // the bar never fills: only the refresh and the wheel count
        wheel.WheelToken = 1'000'000'000;
        scene.advance(2);
    }
};

// Whole frames with the wheel always turning: a new spin starts as each one ends.
void BM_FrameWhileTheWheelTurns(benchmark::State& state) {
    Scene s;
    testing_support::ChangeCounter changes(s.root);
    qint64 frames = 0;
    for (auto _ : state) {
        if (!s.wheel.AnimationPlayer->playing()) s.wheel.Button->press();
        s.scene.advance(1);
        ++frames;
    }
    state.counters["changes_per_frame"] =
        benchmark::Counter(double(changes.count()) / double(frames));
}
BENCHMARK(BM_FrameWhileTheWheelTurns)->Unit(benchmark::kMicrosecond);

// One spin with animations off: the press, the draw and the payout.
void BM_SpinAtOnce(benchmark::State& state) {
    Scene s;
    s.wheel.PlayWheelAnim->setChecked(false);
    for (auto _ : state)
        s.wheel.Button->press();
}
BENCHMARK(BM_SpinAtOnce)->Unit(benchmark::kMicrosecond);

} // namespace
