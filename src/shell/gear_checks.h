#pragma once

#include "core/game_state.h"

namespace shell {

// True when every one of the ten gear slots holds at least `value`: the test behind the
// menu's locks, the dungeon tab and each dungeon's opening.
inline bool allSlotsAtLeast(const core::GameState& state, qint64 value) {
    for (const auto& slot : state.Slots)
        if (slot.second < value) return false;
    return true;
}

} // namespace shell
