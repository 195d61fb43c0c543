#pragma once

#include "core/game_state.h"

#include <QList>
#include <QString>

namespace pets {

// One pet of the game and every name the rest of the game knows it by. A name the pet
// does not have is the empty text.
struct Pet {
    int number;                    // 1 to 31, the order of the roster
    const char* flagName;          // ownership flag and save key
    qint64 core::GameState::*flag; // that flag in the game state
    QString activeName;            // what ActivePet holds while it is active
    QString favouriteName;         // FavPets, the quick menu, the description window
    QString arenaName;             // the arena team editor
    QString grantName;             // the notification when it is won
    QString tab;                   // group of the pets panel
    QString listButton;            // its button in that group
    QString editorButton;          // its button in the favourites editor
    QString image;                 // below assets/pets/
    QString rollLocation;          // where the loot's pet roll grants it, or empty
    double chance;                 // k of its effect's pet chance, 0 for none

    // Owned pets are those whose flag is 1; a pet once owned is never taken away.
    qint64& owned(core::GameState& state) const { return state.*flag; }
    qint64 owned(const core::GameState& state) const { return state.*flag; }
    // Pets 29 to 31 are never granted and are not saved.
    bool saved() const { return number <= 28; }
    // The Pets menu entry opens for pets 1 to 25.
    bool opensPetsMenu() const { return number <= 25; }
    // The pet-count titles count pets 1 to 27.
    bool countsForTitles() const { return number <= 27; }
    QString imagePath() const { return QStringLiteral("assets/pets/") + image; }
};

// All 31 pets in roster order.
const QList<Pet>& roster();

// Lookups by each kind of name; nullptr when no pet has that name.
const Pet* petByFlag(const QString& flagName);
const Pet* petByActiveName(const QString& activeName);
const Pet* petByFavouriteName(const QString& favouriteName);
const Pet* petByArenaName(const QString& arenaName);
// The pet the loot's pet roll grants at this place, if any.
const Pet* petOfLocation(const QString& location);

// A favourite name turned into the name ActivePet takes ("Raidleader" is stored as
// "Raid Leader", "Pumpkin" as "Jack The Lantern"; every other name stays as it is).
QString activeNameFromFavourite(const QString& favouriteName);

// The notification text of a newly won pet.
QString petEarnedText(const Pet& pet);

} // namespace pets
