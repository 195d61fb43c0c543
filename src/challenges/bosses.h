#pragma once

#include "engine/control.h"

namespace core {
class GameManager;
}

namespace challenges {

// The boss panel: twelve bosses that spawn on a clock countdown and are then fought. The
// spawn and fight fields are carried by the save record.
class Bosses : public engine::Panel {
    Q_OBJECT
public:
    Bosses(core::GameManager& root, QObject* parent);

    qint64 Spawning = 0; // 0 none, 1 spawning, 2 ready, 3 fighting
    qint64 CurrentBoss = 0;
    qint64 BossHealth = 0;
    qint64 BossMaxHealth = 0;
    qint64 Granted = 0;
    qint64 LootRolls = 0;
    qint64 GearTier = 0;
    qint64 NumberOfIcons = 0;
    // Unix times in seconds: when the spawn began, the boss arrives, the last countdown.
    double StartBar = 0;
    double MaxBar = 0;
    double CurrentBar = 0;

    qint64 SnorgTrophy = 0;
    qint64 SpindlerTrophy = 0;
    qint64 LeviathanTrophy = 0;
    qint64 DuneWormTrophy = 0;
    qint64 MagcrashTrophy = 0;
    qint64 FacelessTrophy = 0;
    qint64 NecrotisTrophy = 0;
    qint64 TyrantKingTrophy = 0;
    qint64 ArmageddumTrophy = 0;
    qint64 IceQueenTrophy = 0;
    qint64 ToxiconTrophy = 0;
    qint64 TheFirstTrophy = 0;

private:
    core::GameManager& root_;
};

} // namespace challenges
