#pragma once

#include "engine/control.h"

namespace core {
class GameManager;
}

namespace events {

// The quests panel "Canvas/Quests": the steed quests' logs and the rarity quest lines, of
// which the first (the Common line) counts shards.
class Quests : public engine::Panel {
    Q_OBJECT
public:
    Quests(core::GameManager& root, engine::Node* canvas);

    qint64 CommonQuest = 1;
    qint64 CommonShards = 0;
    qint64 CommonShardsMax = 5;

private:
    core::GameManager& root_;
};

} // namespace events
