#include "pets/pets_panel.h"

#include "core/game_manager.h"

namespace pets {

Pets::Pets(core::GameManager& root, engine::Node* canvas)
    : engine::Panel(QStringLiteral("Pets"), canvas), root_(root) {}

} // namespace pets
