#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "shell/locations.h"

namespace core {
class GameManager;
}
namespace challenges {
class Dungeons;
struct DungeonInfo;
} // namespace challenges

namespace shell {

class LocationTabs;

// The world map "Canvas/Map": travel to the open locations and the dungeons, the dungeon
// key prices and purchases, and the store buttons' refresh that goes with them.
class WorldMap : public engine::Panel {
    Q_OBJECT
public:
    // Where a panel rests once it has been closed.
    static inline const QPointF kClosed{782, 180};

    WorldMap(core::GameManager& root, engine::Node* parent);

    // The price of one key of each dungeon, in each of gold, wood, herbs and ore.
    qint64 TowerKeyCost = 1000000;
    qint64 CitadelKeyCost = 4000000;
    qint64 SanctumKeyCost = 16000000;
    qint64 GlacialKeyCost = 128000000;
    qint64 NoxiousKeyCost = 512000000;
    qint64 AncientKeyCost = 2000000000;

    LocationTabs* LocationContainer;
    engine::Control* LowTier;       // "Low Tier"
    challenges::Dungeons* HighTier; // "High Tier"

    // The travel control of an open location on the first tab ("ForestButton").
    engine::Button* lowTierButton(const QString& control) const;

    // Disables the store buttons of bought regions and enables each key button the player
    // can pay for at the store's amount.
    void RefreshButtons();
    // Records where the game returns when a dungeon's keys run out.
    void LastLocation(const QString& name);
    // The store's openers put the six prices back to these.
    void resetKeyCosts();
    qint64& keyCost(const challenges::DungeonInfo& dungeon);

    // Arrival at a place: bar, odds, pictures and tints, then the map slides away. Pressing
    // the current place only slides the map away; a dungeon without a key is not entered.
    void travel(const Place& place);

    void _on_hills_button_pressed() { travelTo(QStringLiteral("Hills")); }
    void _on_forest_button_pressed() { travelTo(QStringLiteral("Forest")); }
    void _on_lake_button_pressed() { travelTo(QStringLiteral("Lake")); }
    void _on_desert_button_pressed() { travelTo(QStringLiteral("Desert")); }
    void _on_volcano_button_pressed() { travelTo(QStringLiteral("Volcano")); }
    void _on_void_button_pressed() { travelTo(QStringLiteral("Void")); }
    void _on_tower_map_button_pressed() { travelTo(QStringLiteral("Tower")); }
    void _on_citadel_map_button_pressed() { travelTo(QStringLiteral("Citadel")); }
    void _on_sanctum_map_button_pressed() { travelTo(QStringLiteral("Sanctum")); }
    void _on_frigid_throne_map_button_pressed() { travelTo(QStringLiteral("Frigid Throne")); }

    // The store's six key buttons.
    void _on_country_side_button_pressed() { buyKeys(0); }
    void _on_citadel_button_pressed() { buyKeys(1); }
    void _on_sanctum_button_pressed() { buyKeys(2); }
    void _on_frigid_throne_button_pressed() { buyKeys(3); }
    void _on_noxious_spire_button_pressed() { buyKeys(4); }
    void _on_ancient_rise_button_pressed() { buyKeys(5); }

    // Ties the store's key buttons to the purchases above.
    void connectStore();

private:
    void travelTo(const QString& name);
    void buyKeys(int dungeon);

    core::GameManager& root_;
};

} // namespace shell
