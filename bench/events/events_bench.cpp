// The random event panel's share of a frame. While a story types, a main-scene frame must
// stay as far below the 16.7 ms of a 60 Hz frame as an idle one (the frame target is 1 % of
// it, 167 us) and tell only the one more character; opening an event and taking an option
// are single presses.
#include "core/game_manager.h"
#include "engine/frame_loop.h"
#include "engine/timer.h"
#include "events/random_event.h"
#include "test_scene.h"

#include <benchmark/benchmark.h>

namespace {

// A main scene whose draws all come from a seeded source.
struct Scene {
    testing_support::TestScene scene;
    core::GameManager& root = scene.root();
    events::RandomEvent& event = root.randomEvent();

    Scene() {
        scene.rng().fallBackTo(20240601);
        root.Workload = 1e15; // the bar never fills: only the refresh and the event count
        scene.advance(2);
    }

    void open() {
        event.RandomEventTimer->start(1.0 / 60);
        scene.advance(1);
    }
};

// Whole frames with a story always typing: a new event opens as each one is revealed.
void BM_FrameWhileAStoryTypes(benchmark::State& state) {
    Scene s;
    s.event.RandomEventDespawn->setWaitTime(1e9); // no auto-pick during the run
    s.open();
    testing_support::ChangeCounter changes(s.root);
    qint64 frames = 0;
    for (auto _ : state) {
        if (s.event.Body->visibleCharacters() >= s.event.Body->text().size()) {
            state.PauseTiming();
            s.event.Option2->press();
            s.open();
            changes.reset();
            frames = 0;
            state.ResumeTiming();
        }
        s.scene.advance(1);
        ++frames;
    }
    state.counters["changes_per_frame"] =
        benchmark::Counter(frames ? double(changes.count()) / double(frames) : 0);
}
BENCHMARK(BM_FrameWhileAStoryTypes)->Unit(benchmark::kMicrosecond);

// One timed opening (pre-rolls, pick, set-up) and the option that closes it.
void BM_OpenAndTakeAnEvent(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        s.event._on_random_event_timer_timeout();
        s.event.Option1->press();
    }
}
BENCHMARK(BM_OpenAndTakeAnEvent)->Unit(benchmark::kMicrosecond);

} // namespace
