#pragma once

#include "engine/tab_container.h"

namespace core {
class GameManager;
}

namespace shell {

// The map's three tabs "Map/LocationContainer": the open locations, the dungeons and the
// gathering grounds.
class LocationTabs : public engine::TabContainer {
    Q_OBJECT
public:
    static constexpr int kLowTier = 0;
    static constexpr int kHighTier = 1;
    static constexpr int kGathering = 2;

    LocationTabs(core::GameManager& root, QObject* parent);

    // The dungeon tab shows only once every gear slot is Mythical or better.
    void CheckGear();

private:
    core::GameManager& root_;
};

} // namespace shell
