/*
 * Works out how long the game was closed and pays out rewards for it. awayTime turns two
 * timestamps in seconds into minutes and panel texts, and grantOfflineProgress uses that result to
 * fill the panel, roll loot, draw wheel tokens and add town yields. With less than one whole
 * minute away it stops after setting the panel texts, and nothing is granted.
 */
#include "account/offline_progress.h"

#include "account/welcome_back.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "economy/wheel.h"
#include "engine/label.h"
#include "pets/steeds.h"
#include "shell/settings.h"

#include <cmath>

namespace account {

namespace {

// The rarity roll of the highest open region.
qint64 awayRoll(const core::GameState& s) {
    // The regions stand in rising order of value and the last open one wins: with Hills and Lake
    // open the roll ends at 36. Zero means no region is open, and the caller then skips the loot
    // rolls.
    qint64 roll = 0;
    const std::pair<qint64, qint64> regions[] = {{s.Hills, 1},   {s.Forest, 21},  {s.Lake, 36},
                                                 {s.Desert, 41}, {s.Volcano, 42}, {s.Void, 43}};
    for (const auto& [open, value] : regions)
        if (open == 1) roll = value;
    return roll;
}

// Silences the effects of single loot rolls while many run in one go, and restores every
// switch afterwards exactly as loaded.
class Quiet {
public:
    explicit Quiet(core::GameManager& root) {
        shell::Settings& s = root.settings();
        // These point into the live state and settings, so both must outlive this object; the
        // destructor writes the saved values back in the same order.
        switches_ = {&root.GearSound, &root.PetSound,   &root.RandomEventSound, &s.GearVib,
                     &s.PetVib,       &s.RitualVib,     &s.RandomEventVib,      &s.BossVib,
                     &s.BonesVib,     &s.GearParticles, &s.BonesParticles};
        for (qint64* flag : switches_) {
            saved_.push_back(*flag);
            *flag = 0;
        }
    }
    ~Quiet() {
        for (size_t i = 0; i < switches_.size(); ++i)
            *switches_[i] = saved_[i];
    }

private:
    std::vector<qint64*> switches_;
    std::vector<qint64> saved_;
};

struct TownYield {
    qint64 core::GameState::*resource;
    const char* before;
    const char* after;
};
const TownYield kTownYields[] = {
    {&core::GameState::Wood, "Your town chopped [color=brown]", " Wood [/color]"},
    {&core::GameState::Herbs, "Your town foraged [color=green]", " Herbs [/color]"},
    {&core::GameState::Ore, "Your town mined [color=lightgray]", " Ore [/color]"},
    {&core::GameState::Mana, "Your town divined [color=pink]", " Mana [/color]"},
};

} // namespace

AwayTime awayTime(qint64 savedAt, qint64 now) {
    AwayTime away;
    away.minutes = (now - savedAt) / 60; // C++ division cuts toward zero
    if (away.minutes < 60) {
        away.hoursGone = QStringLiteral("<1");
        away.unit = QStringLiteral("Hour");
    } else if (away.minutes < AwayTime::kCapMinutes) {
        // 125 minutes show as 2, since the part hour is dropped.
        away.hoursGone = QString::number(away.minutes / 60);
        away.unit = QStringLiteral("Hours");
    } else {
        away.hoursGone = QStringLiteral("MANY");
        away.unit = QStringLiteral("Hours");
    }
    return away;
}

OfflineGains grantOfflineProgress(core::GameManager& root, qint64 savedAt, qint64 now,
                                  qint64 power) {
    OfflineGains gains;
    gains.away = awayTime(savedAt, now);
    const AwayTime& away = gains.away;
    auto* panel = root.canvas()->find<WelcomeBack>(QStringLiteral("WelcomeBack"));
    if (panel) {
        panel->HoursGone->setText(away.hoursGone);
        panel->Label4->setText(away.unit);
    }
    if (!away.grants()) return gains;
    if (panel) panel->show();

    core::LootLog& log = root.lootLog();
    if (const qint64 roll = awayRoll(root); roll > 0) {
        // The switches come back when this block ends, before the token draws.
        const Quiet quiet(root);
        for (qint64 i = 0; i < away.lootRolls(); ++i)
            root.RollLoot(1, roll, 0, 0);
    }

    for (qint64 i = 0; i < away.tokenDraws(); ++i) {
        // One draw in five wins a token; at the 1000-minute cap there are 16 draws.
        if (root.rng().randi_range(0, 4) != 0) continue;
        root.theWheel().WheelToken += 1;
        gains.gainedTokens += 1;
    }
    log.appendText(QStringLiteral("\nGained ") + QString::number(gains.gainedTokens) +
                   QStringLiteral(" Wheel Tokens"));

    const double celestial = root.steeds().CelestialMultiplier;
    for (const TownYield& y : kTownYields) {
        const qint64 amount =
            qint64(std::floor(double(root.rng().randi_range(10, 25)) * double(power) * celestial));
        // One random amount per resource serves all periods, and it is rounded down first: a draw
        // of 11, power 1 and multiplier 1.25 give 13, and 125 minutes away make that 13 * 25 =
        // 325.
        const qint64 grown = amount * away.townPeriods();
        root.*y.resource += grown;
        log.appendText(u'\n' + QString::fromLatin1(y.before) + QString::number(grown) +
                       QString::fromLatin1(y.after));
    }
    return gains;
}

} // namespace account
