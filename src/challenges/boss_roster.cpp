/*
 * Supplies the fixed data of the boss fights and the small functions that interpret it: which
 * bosses exist, when each is unlocked, which titles the kill count pays and how a spawn countdown
 * reads. Both lists are built on the first call and then handed out by const reference, so a
 * reference to an entry stays good for the rest of the run. A boss is known to the other code by
 * its place in the roster counted from 1, which makes the order part of the data. The remaining
 * functions work only from their arguments and change nothing.
 */
#include "challenges/boss_roster.h"

namespace challenges {

namespace {
// Lets the table use plain double literals; the casts give QColor the floats it takes. Channels
// run from 0 to 1.
QColor rgba(double r, double g, double b, double a) {
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}
} // namespace

const QList<BossInfo>& bossRoster() {
    // Health is 80 x 4^(number - 1); each trophy owned cuts every spawn by a twentieth.
    using G = core::GameState;
    // Fields are filled by position, so swapping two neighbours of the same type would still
    // compile. The first six bosses name a region and leave the gear threshold at 0; the last six
    // have no region and a threshold that grows fourfold from 4096. A new boss belongs at the end,
    // since inserting one would shift the numbers that trophies and buttons go by.
    static const QList<BossInfo> roster{
        {"Snorg", "RatKingButton", &G::Hills, 0, 60, 80, 350, 500, 1, 0, 2,
         "assets/creature_044.png", rgba(1, 1, 1, 0.2), "Snorg Trophy", "Snorg", "The Shellbearer",
         "white", "The Shellbearer", "The Shellbearer"},
        {"The Ooze King", "SpindlerButton", &G::Forest, 0, 300, 320, 1500, 2000, 21, 0, 2,
         "assets/creature_023.png", rgba(0, 1, 0, 0.2), "Ooze King Trophy", "Ooze King",
         "The Gelatinous", "green", "The Gelatinous", "The Gelatinous"},
        {"The Leviathan", "LeviathanButton", &G::Lake, 0, 600, 1280, 6000, 8000, 36, 0, 2,
         "assets/creature_046.png", rgba(0, 1, 1, 0.2), "Leviathan Trophy", "Leviathan", "The Deep",
         "cyan", "The Deep", "The Deep"},
        {"The Dune Worm", "DuneWormButton", &G::Desert, 0, 1200, 5120, 24000, 32000, 40, 0, 3,
         "assets/creature_005.png", rgba(0.5, 0, 1, 0.2), "Dune Worm Trophy", "Dune Worm",
         "The Maker", "purple", "The Maker", "The Maker"},
        {"Commander Magcrash", "MagcrashButton", &G::Volcano, 0, 1800, 20480, 96000, 128000, 42, 0,
         3, "assets/creature_063.png", rgba(1, 0.5, 0, 0.2), "Magcrash Trophy",
         "Commander Magcrash", "The Molten", "orange", "The Molten", "The Molten"},
        {"The Faceless Entity", "FacelessButton", &G::Void, 0, 3600, 81920, 384000, 512000, 43, 0,
         3, "assets/CreatureVoid.png", rgba(1, 0, 0, 0.2), "Faceless Entity Trophy",
         "Faceless Entity", "The Unspoken", "red", "The Unspoken", "The Unspoken"},
        {"Count Necrotis", "NecrotisButton", nullptr, 4096, 7200, 327680, 75000000, 75000000, 44, 1,
         4, "assets/creature_019.png", rgba(1, 0.5, 0.5, 0.2), "Count Necrotis Trophy",
         "Count Necrotis", "The Arch-lich", "lightcoral", "The Arch-Lich", "The Arch-lich"},
        {"The Tyrant King", "TyrantKingButton", nullptr, 16384, 10800, 1310720, 300000000,
         300000000, 44, 2, 4, "assets/creature_061.png", rgba(0, 0.4, 0.4, 0.2),
         "Tyrant King Trophy", "Tyrant King", "The Tyrant King", "darkcyan", "The Tyrant",
         "The Tyrant"},
        {"Armagedum", "ArmagedumButton", nullptr, 65536, 14400, 5242880, 1200000000, 1200000000, 44,
         3, 5, "assets/creature_025.png", rgba(1, 1, 0.4, 0.2), "Armageddum Trophy", "Armageddum",
         "The Apocalypse", "khaki", "The Apocalypse", "The Apocalypse"},
        {"The Ice Queen", "IceQueenButton", nullptr, 262144, 21600, 20971520, 9600000000LL,
         9600000000LL, 44, 4, 5, "assets/creature_039.png", rgba(0.11, 0.56, 1, 0.2),
         "Ice Queen Trophy", "Ice Queen", "The Iceborne", "dodgerblue", "The Iceborne",
         "The Iceborne"},
        {"Toxicon The Venomous", "ToxiconButton", nullptr, 1048576, 28800, 83886080, 38400000000LL,
         38400000000LL, 44, 5, 6, "assets/creature_049.png", rgba(0.42, 0.557, 0.137, 0.2),
         "Toxicon Trophy", "Toxicon", "The Pestilent", "olivedrab", "The Pestilent",
         "The Pestilent"},
        {"The First", "TheFirstButton", nullptr, 4194304, 36000, 335544320, 150000000000LL,
         150000000000LL, 44, 6, 6, "assets/creature_013.png", rgba(0.86, 0.627, 0.867, 0.2),
         "The First Trophy", "The First", "The Eldest", "plum", "The Ancient", "The Ancient"},
    };
    return roster;
}

// A region boss depends on its region flag alone. Any other boss needs every slot at or above the
// threshold: for Count Necrotis, a single slot at 4095 keeps him locked however high the rest are.
bool bossUnlocked(const BossInfo& boss, const core::GameState& state) {
    if (boss.region) return state.*boss.region == 1;
    for (const auto& slot : state.Slots)
        if (slot.second < boss.gearToUnlock) return false;
    return true;
}

// RollTrophy checks every entry, so the ascending order only decides which title is announced
// first when several fall due together.
const QList<KillTitle>& killTitles() {
    static const QList<KillTitle> titles{
        {10, "The Bloodied"},    {50, "The Slayer"},     {100, "The Wrathbringer"},
        {150, "The Vanquisher"}, {200, "The Conqueror"}, {250, "The Harbinger"},
    };
    return titles;
}

QString spawnCountdownText(double remaining) {
    const qint64 s = qint64(remaining); // toward zero
    const QString seconds = QString::number(s % 60);
    // Both limits are strict, so exactly 3600 still takes the minutes form and reads "60 min 0
    // sec". For 3725.9, s is 3725, which splits into 1 hour, 62 % 60 = 2 minutes and 5 seconds.
    if (remaining > 3600)
        return QString::number(s / 3600) + QStringLiteral(" hr ") + QString::number(s / 60 % 60) +
               QStringLiteral(" min ") + seconds;
    if (remaining > 60)
        return QString::number(s / 60) + QStringLiteral(" min ") + seconds + QStringLiteral(" sec");
    // All of S, not S mod 60: a full minute left reads "60 sec", not "0 sec".
    return QString::number(s) + QStringLiteral(" sec");
}

} // namespace challenges
