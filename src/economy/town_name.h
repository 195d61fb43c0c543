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

    static constexpr int kMaxLength = 24;

    // The name a typed text gives the town: trimmed, 1 to kMaxLength characters and free of
    // control characters. Empty when the text gives no name.
    static QString acceptedName(const QString& typed);

    // The name button: the accepted name becomes the town's name and the town timer runs.
    void _on_button_pressed();
    // Once a frame: a text that gives no name cannot be confirmed.
    void frameUpdate();

    engine::LineEdit* LineEdit;
    engine::Button* Button;

private:
    core::GameManager& root_;
    TownView& view_;
};

} // namespace economy
