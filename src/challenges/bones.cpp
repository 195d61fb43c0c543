#include "challenges/bones.h"

#include "core/game_manager.h"

namespace challenges {

BonesGame::BonesGame(core::GameManager& root, engine::Node* canvas)
    : engine::Panel(QStringLiteral("BonesGame"),
                    new engine::Panel(QStringLiteral("Bones"), canvas)),
      root_(root) {}

} // namespace challenges
