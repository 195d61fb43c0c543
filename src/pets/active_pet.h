#pragma once

#include "engine/button.h"
#include "engine/sprite.h"

namespace core {
class GameManager;
}

namespace pets {

// The active pet on the main screen, "Canvas/PetBounce": drawn in the pet's picture and
// tint and playing its walk, hop or flight. Nothing is drawn while no pet is active; a tap
// opens the pets panel.
class PetBounce : public engine::Sprite {
    Q_OBJECT
public:
    PetBounce(core::GameManager& root, engine::Node* parent);

    engine::Button* Button;

    void frameUpdate();
    void _on_button_pressed();

private:
    core::GameManager& root_;
};

} // namespace pets
