// The quests' share of a frame. With all four steed quests under way, every backdrop moves
// each frame: a main-scene frame must stay within the frame target (1 % of a 60 Hz frame,
// 167 us). Building a quest log page is a single press.
#include "core/game_manager.h"
#include "events/quests.h"
#include "test_scene.h"

#include <benchmark/benchmark.h>

namespace {

struct Scene {
    testing_support::TestScene scene;
    core::GameManager& root = scene.root();

    Scene() {
        scene.rng().fallBackTo(20240601);
        root.Workload = 1e15; // the bar never fills: only the refresh and the backdrops count
        root.OmenQuest = root.BeastialQuest = root.RadiantQuest = root.CelestialQuest = 1;
        scene.advance(2);
    }
};

void BM_FrameWithEveryQuestBackdrop(benchmark::State& state) {
    Scene s;
    for (auto _ : state)
        s.scene.advance(1);
}
BENCHMARK(BM_FrameWithEveryQuestBackdrop)->Unit(benchmark::kMicrosecond);

// The longest page: a finished quest with both logs and both transcripts.
void BM_FinishedQuestLogPage(benchmark::State& state) {
    Scene s;
    s.root.OmenQuest = 3;
    events::Quests& quests = s.root.quests();
    for (auto _ : state) {
        quests.QuestInfo->clear();
        quests.OmenButton->press();
    }
}
BENCHMARK(BM_FinishedQuestLogPage)->Unit(benchmark::kMicrosecond);

} // namespace
