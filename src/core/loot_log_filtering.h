#pragma once

#include "engine/button.h"
#include "engine/check_box.h"
#include "engine/control.h"

#include <QList>

namespace core {

// The loot-log filter page of the settings: seventeen flags, 1 to write that kind of line,
// each with a check box of its own name under Options. A box turned on sets its flag to 1,
// turned off to 0.
class LootLogFiltering : public engine::Panel {
    Q_OBJECT
public:
    explicit LootLogFiltering(QObject* parent);

    qint64 UpgradingGear = 1;
    qint64 SellingGear = 1;
    qint64 Gathering = 1;
    qint64 GainingCharms = 1;
    qint64 Alchemy = 1;
    qint64 NewPet = 1;
    qint64 DuplicatePet = 1;
    qint64 PetActivation = 1;
    qint64 RandomEventRewards = 1;
    qint64 GainTitle = 1;
    qint64 GainTrophy = 1;
    qint64 BossDamage = 1;
    qint64 BossReport = 1;
    qint64 QuestShards = 1;
    qint64 QuestHints = 1;
    qint64 WheelTokens = 1;
    qint64 Trading = 1;

    struct Filter {
        const char* name; // flag, check box and save key
        qint64 LootLogFiltering::*flag;
    };
    // The seventeen filters in the order of the page.
    static const QList<Filter>& filters();

    qint64& flag(const Filter& f) { return this->*f.flag; }
    engine::CheckBox* box(const Filter& f) const;

    // Ticks each box by its flag, leaving the flags as they are (start-up).
    void showFlags();

    engine::Control* Options;
    engine::Button* Close;
};

} // namespace core
