// The cost of a frame of the main scene while a ritual runs (its caption, the sigil's
// waits, fade-ins and stays, the indicator's timer) next to the charms and alchemy
// panels' own per-frame refreshes, and the change signals such a frame sends; and one
// step of the charms' convert-all. A whole frame has 1 % of a 60 Hz frame (167 us) as
// its target.
#include "challenges/charms.h"
#include "challenges/ritual_sigil.h"
#include "challenges/rituals.h"
#include "core/game_manager.h"
#include "test_scene.h"

#include <benchmark/benchmark.h>

namespace {

// The test scene on a seeded source, some way in: mana for rituals, charms to convert,
// resources for alchemy; the bar never full.
struct Scene : testing_support::TestScene {
    Scene() {
        rng().fallBackTo(20240601);
        core::GameManager& r = root();
        r.Forest = r.Lake = r.Desert = 1;
        r.Mana = 1000000000;
        r.Wood = r.Herbs = r.Ore = 500000000;
        r.Workload = 1e15;
        advance(2);
    }
};

void BM_FrameWhileARitualRuns(benchmark::State& state) {
    Scene scene;
    challenges::Rituals& rituals = scene.find<challenges::Rituals>("Canvas/Rituals");
    rituals.HerbRitualButton->press();
    scene.advance(1);
    testing_support::ChangeCounter changes(scene.root());
    qint64 frames = 0;
    for (auto _ : state) {
        scene.advance(1);
        ++frames;
    }
    state.counters["changes_per_frame"] = double(changes.count()) / double(frames);
}
BENCHMARK(BM_FrameWhileARitualRuns)->Unit(benchmark::kMicrosecond);

// One convert-all step over all five kinds, refreshing the buttons and counters.
void BM_ConvertAllStep(benchmark::State& state) {
    Scene scene;
    core::GameManager& r = scene.root();
    auto& charms = scene.find<challenges::Charms>("Canvas/Charms");
    for (auto _ : state) {
        r.GoldCharms = r.WoodCharms = r.HerbCharms = r.OreCharms = r.ManaCharms = 1000;
        charms._on_convert_all_button_timer_timeout();
    }
}
BENCHMARK(BM_ConvertAllStep)->Unit(benchmark::kMicrosecond);

} // namespace
