#pragma once

#include "engine/control.h"

#include <QtGlobal>

namespace core {
class GameManager;
}

namespace challenges {

// The dice game "Canvas/Bones/BonesGame", inside the Bones panel. A jackpot may start a
// windfall, which the loot roll reads to multiply the gold of sold gear.
class BonesGame : public engine::Panel {
    Q_OBJECT
public:
    // Makes the Bones panel below the canvas and the game inside it.
    BonesGame(core::GameManager& root, engine::Node* canvas);

    // 1 normally, 4 while a windfall lasts.
    qint64 WindfallMultiplier = 1;

private:
    core::GameManager& root_;
};

} // namespace challenges
