#pragma once

#include "core/game_manager.h"
#include "scripted_rng.h"

namespace testing_support {

// Every gathering tool at the top of its ladder, so that the tool roll at the end of each
// loot roll draws only its pick of a tool; power 40; five keys for every dungeon.
inline void readyForLoot(core::GameManager& r) {
    for (auto& tool : r.Tools)
        tool.second = 4;
    r.Power = 40;
    for (qint64* keys : {&r.TowerKeys, &r.CitadelKeys, &r.SanctumKeys, &r.FrigidKeys,
                         &r.NoxiousKeys, &r.AncientKeys})
        *keys = 5;
}

// The end of a loot roll with no pet active and every tool at the top: the pet yield's
// share, the pet roll, the charm roll and the tool pick, none of them finding anything.
inline void expectQuietSideRolls(ScriptedRng& rng, const core::GameManager& r, double share = 0.5) {
    rng.expectReal(0.4, 0.7, share).expect(0, 2500, 1).expect(0, r.CharmChance, 0);
    rng.expect(0, 3, 0);
}

} // namespace testing_support
