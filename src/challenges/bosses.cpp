#include "challenges/bosses.h"

#include "core/game_manager.h"

namespace challenges {

Bosses::Bosses(core::GameManager& root, QObject* parent)
    : engine::Panel(QStringLiteral("Bosses"), parent), root_(root) {}

} // namespace challenges
