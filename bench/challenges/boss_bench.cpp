// The cost of a frame of the main scene while a boss spawns (its countdown written every
// frame) and while it is fought (sigils shown, taps, hits), and the change signals such a
// frame sends. The whole frame has 1 % of a 60 Hz frame (167 us) as its target; the boss
// panel must not take a visible share of it, and a spawning boss's frames must send
// changes only when the shown second turns over.
#include "challenges/bosses.h"
#include "core/game_manager.h"
#include "engine/button.h"
#include "test_scene.h"

#include <benchmark/benchmark.h>

namespace {

// The test scene on a seeded source; every region open and gear for the first late
// bosses, the bar never full.
struct Scene : testing_support::TestScene {
    Scene() {
        rng().fallBackTo(20240601);
        core::GameManager& r = root();
        r.Hills = r.Forest = r.Lake = r.Desert = r.Volcano = r.Void = 1;
        for (auto& slot : r.Slots)
            slot.second = 16384;
        r.Workload = 1e15;
        advance(2);
    }
    challenges::Bosses& bosses() { return root().bosses(); }
};

void BM_FrameWhileABossSpawns(benchmark::State& state) {
    Scene scene;
    scene.bosses()._on_the_first_button_pressed(); // ten hours: it never turns ready here
    scene.advance(1);
    testing_support::ChangeCounter changes(scene.root());
    qint64 frames = 0;
    for (auto _ : state) {
        // A second of the clock passes every 60 frames, as it does in play.
        if (++frames % 60 == 0) scene.clock().advance(1);
        scene.advance(1);
    }
    state.counters["changes_per_frame"] = double(changes.count()) / double(frames);
}
BENCHMARK(BM_FrameWhileABossSpawns)->Unit(benchmark::kMicrosecond);

// A fight that never ends: each sequence shown, tapped back right, and the hit healed.
void BM_FrameDuringAFight(benchmark::State& state) {
    Scene scene;
    challenges::Bosses& b = scene.bosses();
    b._on_leviathan_button_pressed();
    b.MaxBar = double(scene.clock().unixTime()) - 1;
    scene.advance(1);
    b.FaceBoss->press();
    qint64 frames = 0;
    for (auto _ : state) {
        if (b.Repeating == 1)
            while (!b.ChosenSigils.isEmpty())
                b.ChosenSigils.first()->press();
        b.BossHealth = b.BossMaxHealth;
        scene.advance(1);
        ++frames;
    }
    state.counters["frames"] = double(frames);
}
BENCHMARK(BM_FrameDuringAFight)->Unit(benchmark::kMicrosecond);

} // namespace
