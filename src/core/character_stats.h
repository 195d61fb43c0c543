#pragma once

#include "engine/control.h"
#include "engine/rich_label.h"
#include "engine/sprite.h"

namespace core {

// The main screen's stats area: resource counters, power, town figures and the tool icons.
// Its captions are written by the root's frame update; the panel has no rules of its own.
class CharacterStats : public engine::Panel {
    Q_OBJECT
public:
    explicit CharacterStats(QObject* parent);

    engine::RichLabel* TownCrit;
    engine::RichLabel* TownPower;
    engine::RichLabel* TownRate;
    engine::RichLabel* Gear;
    engine::RichLabel* Souls;
    engine::RichLabel* Mana;
    engine::RichLabel* Gold;
    engine::RichLabel* Wood;
    engine::RichLabel* Herbs;
    engine::RichLabel* Ore;
    engine::RichLabel* DungeonKeyCallout;

    engine::Sprite* GoldIcon;
    engine::Sprite* ShovelIcon;
    engine::Sprite* AxeIcon;
    engine::Sprite* WandIcon;
    engine::Sprite* PickaxeIcon;
    engine::Sprite* VesselIcon;

    // The icon of a gathering tool by the tool's name ("Axe" -> AxeIcon).
    engine::Sprite* toolIcon(const QString& tool) const;
};

} // namespace core
