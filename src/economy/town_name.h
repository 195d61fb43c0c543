#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/line_edit.h"

namespace core {
class GameManager;
}

namespace economy {

class TownView;

// The naming window "Town/NameTown": open from the start until the town has a name, and
// again whenever the player asks to rename it.
class NameTown : public engine::Control {
    Q_OBJECT
public:
    NameTown(core::GameManager& root, TownView& view, engine::Control* town);

    // The name button: the typed text becomes the town's name and the town timer runs.
    void _on_button_pressed();
    // Once a frame: an empty field cannot be confirmed.
    void frameUpdate();

    engine::LineEdit* LineEdit;
    engine::Button* Button;

private:
    core::GameManager& root_;
    TownView& view_;
};

} // namespace economy
