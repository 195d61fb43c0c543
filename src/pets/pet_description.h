#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/rich_label.h"
#include "engine/sprite.h"

#include <QString>

namespace core {
class GameManager;
}

namespace pets {

// Keeps the Warbler's biography: a plain opening line, a line of song in stacked-accent
// lettering and a plain closing line. It sits in the main scene beside the interface as
// "WarblerText"; only the description window reads it.
class WarblerText : public engine::Node {
    Q_OBJECT
    Q_PROPERTY(QString WarbleLanguage READ warbleLanguage CONSTANT)
public:
    explicit WarblerText(QObject* parent);
    // The same text for the whole life of the program.
    static const QString& WarbleLanguage();
    QString warbleLanguage() const { return WarbleLanguage(); }
};

// The pet description window "Canvas/Pets/PetDescription": one pet's picture in its tint,
// its name as a coloured title and a text of its effect (its chance scaled by the Beastial
// steed) and biography. It only shows: what it holds stays until the next pet is asked for,
// and hiding it clears nothing.
class PetDescription : public engine::Panel {
    Q_OBJECT
public:
    PetDescription(core::GameManager& root, engine::Node* petsPanel);

    engine::Sprite* PetSprite;
    engine::RichLabel* PetTitle;
    engine::RichLabel* Description;
    engine::Button* CloseDescrip;

    // `Pet` is a favourite name of the roster; a name without a description opens the
    // window on whatever it showed before.
    Q_INVOKABLE void PetInfo(const QString& Pet);
    void _on_close_descrip_pressed();

private:
    core::GameManager& root_;
};

} // namespace pets
