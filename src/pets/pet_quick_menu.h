#pragma once

#include "engine/button.h"
#include "engine/control.h"

#include <QList>

namespace core {
class GameManager;
}

namespace pets {

class Pets;

// One favourite slot of the quick menu. It shows what the slot held at its last
// Calibrate, so a change of the favourites shows only at the next one.
class FavPetQM : public engine::Button {
    Q_OBJECT
    Q_PROPERTY(int Slot READ slot CONSTANT)
    Q_PROPERTY(QString Type READ type NOTIFY typeChanged)
public:
    FavPetQM(core::GameManager& root, Pets& pets, int slot, engine::Control* filler,
             QObject* parent);

    int slot() const { return slot_; }
    QString type() const { return Type; }
    QString Type;

    // Reads the slot's favourite name and takes its picture and tint; a slot without a
    // picture shows its spacer instead.
    Q_INVOKABLE void Calibrate();
    void _on_pressed();

signals:
    void typeChanged();

private:
    core::GameManager& root_;
    Pets& pets_;
    int slot_;
    engine::Control* filler_;
};

// The pet quick menu "Canvas/PetQuickMenu" at the right edge of the main screen: a tab
// slides it out and back, its five slots make a favourite the active pet, and its edit
// button opens the favourites editor of the pets panel.
class PetQuickMenu : public engine::Control {
    Q_OBJECT
public:
    static inline const QPointF kClosed{721, 189};
    static inline const QPointF kOpen{609, 189};

    PetQuickMenu(core::GameManager& root, Pets& pets, engine::Node* parent);

    engine::Button* Button;
    QList<FavPetQM*> SlotButtons;
    QList<engine::Control*> SlotFillers;
    engine::Button* EditBtn;

    // Calibrate on all five slots.
    void calibrateSlots();

    void _on_button_pressed();
    void _on_edit_btn_pressed();
    void frameUpdate();

private:
    core::GameManager& root_;
    Pets& pets_;
};

} // namespace pets
