// The town timer's tick: a wheel-token roll, then the town's share of the workload (twice
// on a crit), and a loot roll when that fills the bar.
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "core/places.h"
#include "engine/timer.h"

#include <algorithm>

namespace core {

namespace {

// How much the Book shortens the next random event's wait from a town tick.
double bookCut(const QString& location) {
    const Place* p = placeNamed(location);
    return p ? p->bookTownCut : 0.25;
}

// The Book brings the next event nearer but never onto the tick that found it.
constexpr double kBookShortestWait = 1;

} // namespace

void GameManager::_on_town_timer_timeout() {
    RollToken();
    const double share = (10 + 0.25 * double(Armories)) * (Workload / 100);
    const bool crit = double(rng().randi_range(0, 99)) - 0.3125 * double(Stockpiles) <= 0;
    Progress += crit ? 2 * (1 + share) : 1 + share;
    if (TreantActive == 1) {
        Progress += share;
        TreantActive = 0;
    }
    if (Progress < Workload) return;
    Progress = 0;
    if (ActivePet == u"Book") {
        engine::Timer& timer = links_->randomEventTimer();
        // The cut comes off the time left, never off the full period, which could push the
        // event back; a wait already at the floor is left alone.
        if (petChance(1) && !links_->eventShown() && timer.timeLeft() > kBookShortestWait) {
            timer.start(std::max(kBookShortestWait, timer.timeLeft() - bookCut(Location)));
            lootLog().appendIf(lootLogFiltering().PetActivation,
                               QStringLiteral("\nTome looks for a quest"));
        }
    }
    RollLoot(0, MaxRarityRoll, 0, 0);
}

} // namespace core
