// The prize wheel's share of a frame. While the wheel turns, a main-scene frame must stay as
// far below the 16.7 ms of a 60 Hz frame as an idle one (the frame target is 1 % of it,
// 167 us) and send only the wheel's own turn; a spin paid out at once is a button press.
#include "core/game_manager.h"
#include "economy/wheel.h"
#include "economy/wheel_animation.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "test_scene.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Scene {
    engine::FrameLoop loop;
    engine::Rng rng{20240601};
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    std::unique_ptr<core::GameManager> root;

    Scene() {
        root = std::make_unique<core::GameManager>(engine::Services{loop, rng, clock, platform});
        root->_ready();
        root->Workload = 1e15; // the bar never fills: only the refresh and the wheel count
        root->theWheel().WheelToken = 1'000'000'000;
        loop.advance(2);
    }
    ~Scene() { root.reset(); }
};

// Whole frames with the wheel always turning: a new spin starts as each one ends.
void BM_FrameWhileTheWheelTurns(benchmark::State& state) {
    Scene scene;
    economy::TheWheel& wheel = scene.root->theWheel();
    testing_support::ChangeCounter changes(*scene.root);
    qint64 frames = 0;
    for (auto _ : state) {
        if (!wheel.AnimationPlayer->playing()) wheel.Button->press();
        scene.loop.advance(1);
        ++frames;
    }
    state.counters["changes_per_frame"] =
        benchmark::Counter(double(changes.count()) / double(frames));
}
BENCHMARK(BM_FrameWhileTheWheelTurns)->Unit(benchmark::kMicrosecond);

// One spin with animations off: the press, the draw and the payout.
void BM_SpinAtOnce(benchmark::State& state) {
    Scene scene;
    economy::TheWheel& wheel = scene.root->theWheel();
    wheel.PlayWheelAnim->setChecked(false);
    for (auto _ : state)
        wheel.Button->press();
}
BENCHMARK(BM_SpinAtOnce)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
