#pragma once

#include "core/game_state.h"

#include <QColor>
#include <QList>
#include <QString>

namespace core {

enum class PlaceKind {
    Open,    // the six lands of the map's low tier
    Ground,  // the gathering grounds, the Maelstrom among them
    Dungeon, // the six dungeons, each entered with its keys
};

// A dungeon's top tier of gear, as the loot roll names and colours it.
struct DungeonTier {
    QString name;
    QString colour;
    qint64 value;
};

// One place of the game with every number the rules read of it: the loot roll, the grind
// pets, the dungeon keys, the map's travel entry and the monolith. A new place, or a
// changed number, is written here once.
struct Place {
    QString name;
    PlaceKind kind = PlaceKind::Open;
    // The map's travel entry, below "Map/LocationContainer".
    QString mapEntry;
    // What must be above 0 to travel there (the land's unlock or the dungeon's keys);
    // nullptr: always open.
    qint64 GameState::*gate = nullptr;

    // The loot roll: the lowest rarity roll, the share of power a resource pet brings, and
    // the pet the pet roll finds here (its log name; a duplicate's sale, -1: the power).
    qint64 floor = 0;
    double petYieldFactor = 0.2;
    QString petLogName;
    qint64 petSaleGold = 0;

    // A gathering ground's yield: the resource (nullptr: blank runes, Souls "Empty") and
    // the log line around the amount.
    qint64 GameState::*resource = nullptr;
    QString yieldBefore;
    QString yieldAfter;

    // A dungeon: its top tier, its gear particles and its key callout ("Tower Keys" in
    // keyColour).
    DungeonTier tier;
    QColor particles;
    QString keyName;
    QString keyColour;

    // The grind pets: the Book's cut of the event wait on a grind step and on a town tick,
    // and the Ice Ravager's cut of the boss spawn (0: none).
    double bookCut = 0.25;
    double bookTownCut = 0.25;
    double ravagerCut = 0;

    // The monolith's tint and colour name while it points here; a place it never points to
    // has no colour name.
    QColor monolithTint;
    QString monolithColour;

    bool isDungeon() const { return kind == PlaceKind::Dungeon; }
    bool isGround() const { return kind == PlaceKind::Ground; }
    bool monolithPoints() const { return !monolithColour.isEmpty(); }
};

// Every place, the map's order.
const QList<Place>& places();
// The place of that name; nullptr for a name no place has.
const Place* placeNamed(const QString& name);

} // namespace core
