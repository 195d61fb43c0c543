#pragma once

#include "core/game_state.h"

#include <QList>
#include <QString>

namespace challenges {

// One dungeon: what opens it, what it is called on the map and in the store, and which
// counter holds its keys.
struct DungeonInfo {
    QString name;         // the Location text
    QString mapButton;    // travel control on the map's dungeon tab
    qint64 gearThreshold; // every slot must reach it
    QString bestTier;     // what a top roll gives there
    qint64 core::GameState::*keys;
    QString storeButton; // key button in the store's DungeonUnlocks
    QString decorations[2];
    QString keyLabel;      // name on the store's key button
    QString counterColour; // colour of its count in the store's key counter
    qint64 baseKeyCost;    // one key, in each of gold, wood, herbs and ore
};

// The six dungeons, from the Tower to Ancient Rise.
const QList<DungeonInfo>& dungeonTable();
// nullptr when the place is not a dungeon.
const DungeonInfo* dungeonNamed(const QString& name);

} // namespace challenges
