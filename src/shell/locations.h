#pragma once

#include "core/game_state.h"

#include <QColor>
#include <QList>
#include <QString>

namespace shell {

// What arriving at a place sets: the bar's size, the charm odds, the top of the rarity
// roll, and the main screen's picture and tints.
struct Place {
    QString name;    // the Location text
    QString control; // its travel control on the map
    double workload;
    qint64 charmChance;
    qint64 maxRarityRoll;
    QString picture;
    QColor backgroundTint; // drawn at alpha 0.2
    QColor barTint;        // alpha 1
    bool setsLastLocation; // open locations and gathering grounds, never dungeons
};

// The six open locations (the map's first tab) and the six dungeons (its second), in
// table order.
const QList<Place>& openLocations();
const QList<Place>& dungeonPlaces();
// An open location or a dungeon by its name; nullptr for anything else.
const Place* placeNamed(const QString& name);

// An open region bought in the store for gold (the Hills come free).
struct Region {
    QString name;
    qint64 core::GameState::*flag;
    qint64 price; // 0 for the Hills, which cannot be bought
    QString mapCaption;
};
const QList<Region>& regionTable();

// A gathering ground: its bar follows the power and the ground's tool.
struct Ground {
    QString name;
    QString button;
    QString tool; // key of Tools
    QString picture;
    QColor tint;
};
const QList<Ground>& groundTable();

// The place a ground is on arrival: power times the tool's value, less 1.
Place groundPlace(const Ground& ground, qint64 power, double toolValue);

} // namespace shell
