#pragma once

#include "engine/button.h"
#include "engine/control.h"

#include <QList>
#include <QPointer>

namespace core {
class GameManager;
}
namespace shell {
class WorldMap;
}

namespace challenges {

struct DungeonInfo;

// The dungeon list, the map's "High Tier" tab: every frame it labels the six dungeon
// buttons with their key counts, enables those with keys, and shows each dungeon's
// decorations and store key button once every gear slot reaches its threshold.
class Dungeons : public engine::Control {
    Q_OBJECT
public:
    Dungeons(core::GameManager& root, shell::WorldMap& map, QObject* parent);

    engine::Button* mapButton(const DungeonInfo& dungeon) const;
    // Takes the player to the store's key section.
    engine::Button* BuyKeysButton;

    void frameUpdate();

    void _on_noxious_spire_map_button_pressed();
    void _on_ancient_rise_map_button_pressed();

private:
    core::GameManager& root_;
    shell::WorldMap& map_;
    QList<engine::Button*> buttons_;
    QList<QPointer<engine::Button>> storeButtons_;
    QList<qint64> shownKeys_;
};

} // namespace challenges
