/*
 * Keeps the fixed dungeon list in one place and looks entries up by name. The list is built on the
 * first call and shared by each later one, so references and pointers into it stay valid while the
 * program runs.
 */
#include "challenges/dungeon_table.h"

namespace challenges {

using core::GameState;

const QList<DungeonInfo>& dungeonTable() {
    // Rows run from the lowest gear threshold to the highest, each four times the one before. The
    // order matters: Dungeons keeps its own lists in step with it by index and picks rows 4 and 5
    // by number.
    static const QList<DungeonInfo> table{
        {"Tower",
         "TowerMapButton",
         4096,
         "Shrouded",
         &GameState::TowerKeys,
         "CountrySideButton",
         {"Sprite3", "Sprite4"},
         "Tower Key",
         "lightcoral",
         1000000},
        {"Citadel",
         "CitadelMapButton",
         16384,
         "Royal",
         &GameState::CitadelKeys,
         "CitadelButton",
         {"Sprite5", "Sprite6"},
         "Citadel Key",
         "darkcyan",
         4000000},
        {"Sanctum",
         "SanctumMapButton",
         65536,
         "Gleaming",
         &GameState::SanctumKeys,
         "SanctumButton",
         {"Sprite7", "Sprite8"},
         "Sanctum Key",
         "khaki",
         16000000},
        {"Frigid Throne",
         "FrigidThroneMapButton",
         262144,
         "Glacial",
         &GameState::FrigidKeys,
         "FrigidThroneButton",
         {"Sprite9", "Sprite10"},
         "Frigid Key",
         "dodgerblue",
         128000000},
        {"Noxious Spire",
         "NoxiousSpireMapButton",
         1048576,
         "Baneful",
         &GameState::NoxiousKeys,
         "NoxiousSpireButton",
         {"Sprite11", "Sprite12"},
         "Noxious Key",
         "olivedrab",
         512000000},
        {"Ancient Rise",
         "AncientRiseMapButton",
         4194304,
         "Immaculate",
         &GameState::AncientKeys,
         "AncientRiseButton",
         {"Sprite11", "Sprite12"},
         "Ancient Key",
         "plum",
         2000000000},
    };
    return table;
}

// Compares the whole name, case included, so "tower" finds nothing.
const DungeonInfo* dungeonNamed(const QString& name) {
    for (const DungeonInfo& d : dungeonTable())
        if (d.name == name) return &d;
    return nullptr;
}

} // namespace challenges
