#pragma once

#include "core/game_state.h"
#include "core/places.h"

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

// The fixed tables behind the loot roll and its side rolls: tiers, the titles and the
// charms, and what the roll reads of the places (core/places.h, the one table of them).
namespace core::loot {

// One row of the gear roll's tier table: a roll of at least `threshold` gives this tier.
struct Tier {
    QString name;
    qint64 threshold;
    QString colour;
    qint64 value;
};

// Rows 2 to 7 of the tier table, top first (row 1 is the dungeon tier held in the state).
const QList<Tier>& fixedTiers();
// The threshold of row 1.
inline constexpr qint64 kTopTierRoll = 44;

// The top tier a dungeon (by its location name) or a boss's loot level (1 to 7) reaches.
std::optional<DungeonTier> dungeonTierOfLocation(const QString& location);
std::optional<DungeonTier> dungeonTierOfBossLoot(qint64 bossLoot);

// The lowest rarity roll at a place (0 where there is none).
qint64 locationFloor(const QString& location);

bool isGatheringGround(const QString& location);
// The key count of a dungeon, or nullptr when the place is not a dungeon.
qint64 GameState::*dungeonKeys(const QString& location);

// The colour of the gear particles for a rarity roll at a place; none for a roll outside
// the table.
std::optional<QColor> particleColour(qint64 roll, const QString& location);

// The gathering ground of that name (its resource and log line); nullptr elsewhere.
const Place* gatheringYield(const QString& location);

// The share of power a resource pet brings at a place.
double petYieldFactor(const QString& location);

// A pet that gathers on its own, with its log line around the amount.
struct PetYield {
    QString pet;
    qint64 GameState::*resource; // nullptr: blank runes
    QString before;
    QString after;
};
const PetYield* petYield(const QString& activePet);

// The place whose pet the pet roll finds there (its log name and a duplicate's sale);
// nullptr for a place without one.
const Place* locationPet(const QString& location);

// Titles earned by the number of pets owned, and by every slot reaching a value.
struct CountTitle {
    qint64 atLeast;
    QString key;
    QString shownName;
    QString colour;
    QString lineEnd = QStringLiteral(" Title"); // what follows the name in the log line
};
const QList<CountTitle>& petCountTitles();
const QList<CountTitle>& gearTitles();

// The five regular charms, by the draw 1 to 5.
struct Charm {
    qint64 GameState::*counter;
    QString line;
};
const QList<Charm>& charms();

// The travel control that takes the player back to a place ("Low Tier" and "Gathering"
// tabs of the map); empty for a place without one.
QString travelButtonPath(const QString& location);

} // namespace core::loot
