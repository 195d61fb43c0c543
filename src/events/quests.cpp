#include "events/quests.h"

#include "core/game_manager.h"

namespace events {

Quests::Quests(core::GameManager& root, engine::Node* canvas)
    : engine::Panel(QStringLiteral("Quests"), canvas), root_(root) {}

} // namespace events
