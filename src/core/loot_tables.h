#pragma once

#include "core/game_state.h"

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

// The fixed tables behind the loot roll and its side rolls: tiers, floors, the places
// and what they yield, the location pets, the titles and the charms.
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
struct DungeonTier {
    QString name;
    QString colour;
    qint64 value;
};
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

// What a full bar yields at a gathering ground: the resource (nullptr for blank runes,
// which are Souls "Empty") and the log line around the amount.
struct GatheringYield {
    QString location;
    qint64 GameState::*resource;
    QString before;
    QString after;
};
const GatheringYield* gatheringYield(const QString& location);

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

// The pet the pet roll finds at a place: its name in the log lines and what a duplicate
// sells for (-1: the player's power).
struct LocationPet {
    QString location;
    QString logName;
    qint64 saleGold;
};
const LocationPet* locationPet(const QString& location);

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
