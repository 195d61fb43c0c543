#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/label.h"

namespace core {
class GameManager;
}

namespace economy {

// The town "Canvas/Town": armories, mills and stockpiles bought with wood, herbs and ore,
// up to 160 of each; the town timer applies what they do. The building total earns three
// titles.
class Town : public engine::Panel {
    Q_OBJECT
public:
    static constexpr qint64 kMaxOfKind = 160;

    Town(core::GameManager& root, engine::Node* canvas);

    void _on_button_pressed();   // an armory
    void _on_button_2_pressed(); // a mill
    void _on_button_3_pressed(); // a stockpile

    engine::Button* Button;
    engine::Button* Button2;
    engine::Button* Button3;
    // Written by the root's frame update: what the town adds and how often.
    engine::Label* ArmoriesCallout;
    engine::Label* MillCallout;

private:
    void buy(qint64& count, qint64& cost, qint64& paidA, qint64& paidB);
    void frameUpdate();

    core::GameManager& root_;
};

} // namespace economy
