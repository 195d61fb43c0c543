#pragma once

#include "core/game_state.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace challenges {

class Bosses;

// One boss of the roster: how it unlocks, spawns and is fought, and what its kill gives.
struct BossInfo {
    QString name;   // shown in the panel and the log
    QString button; // its button in the boss list
    // Unlocked by an open region (its flag), or else by every gear slot holding at least
    // gearToUnlock.
    qint64 core::GameState::*region;
    qint64 gearToUnlock;
    double spawnSeconds; // before the trophies' cut
    qint64 health;
    qint64 grantedLow; // one resource roll gives a draw from low to high
    qint64 grantedHigh;
    qint64 gearTier; // the gear drop's rarity roll
    qint64 bossLoot; // the gear drop's top tier (0: the fixed ladder)
    qint64 sigils;   // per sequence
    QString image;
    QColor tint;
    QString trophyLine;  // the trophy's name in the log
    QString trophyPopUp; // and in the pop-up
    QString titleKey;
    QString titleColour;
    QString titlePopUp;
    QString titleLog;
};

// Whether the boss's button belongs in the list for this state.
bool bossUnlocked(const BossInfo& boss, const core::GameState& state);

// The twelve bosses, number 1 first.
const QList<BossInfo>& bossRoster();

// The kill counts that earn a title, and the title, lowest first.
struct KillTitle {
    qint64 kills;
    QString title;
};
const QList<KillTitle>& killTitles();

// The text a spawn's countdown shows for R seconds left.
QString spawnCountdownText(double remaining);

} // namespace challenges
