#include "pets/pet_quick_menu.h"

#include "core/game_manager.h"
#include "core/holds.h"
#include "pets/pet_roster.h"
#include "pets/pets_panel.h"
#include "shell/navigation.h"

#include <QHash>

namespace pets {

namespace {

QColor rgb(double r, double g, double b) {
    return QColor::fromRgbF(float(r), float(g), float(b), 1);
}

// The quick menu's tints by favourite name; its pictures are the roster's. The Stranger
// has no tint of the menu's own and takes the one its sprite walks in.
const QHash<QString, QColor>& tints() {
    static const QHash<QString, QColor> all{
        {"Timberwolf", rgb(1, 1, 1)},
        {"Treant", rgb(0, 1, 0)},
        {"Toad", rgb(0, 1, 1)},
        {"Scorpion", rgb(1, 0, 1)},
        {"Magma Corgi", rgb(1, 0.64, 0)},
        {"Arcane Wisp", rgb(1, 0, 0)},
        {"Imp", rgb(0.94, 0.5, 0.5)},
        {"Book", rgb(0, 0.55, 0.55)},
        {"Phoenix", rgb(0.94, 0.9, 0.55)},
        {"Ice Ravager", rgb(0.24, 0.51, 0.99)},
        {"Bane Beetle", rgb(0.42, 0.56, 0.14)},
        {"The Last", rgb(0.55, 0.25, 0.5)},
        {"Beaver", rgb(0.59, 0.29, 0)},
        {"Squirrel", rgb(0, 0.5, 0)},
        {"Rock Golem", rgb(0.7, 0.7, 0.7)},
        {"Mana Sprite", rgb(0, 0, 1)},
        {"Leprechaun", rgb(1, 1, 0)},
        {"Penguin", rgb(0.7, 0.7, 0.85)},
        {"Goblin", rgb(1, 1, 0)},
        {"Dragon", rgb(1, 0.79, 0)},
        {"Bunny", rgb(1, 0.75, 0.8)},
        {"Unicorn", rgb(0.2, 1, 0.2)},
        {"Raidleader", rgb(1, 0, 0)},
        {"Pumpkin", rgb(1, 0.85, 0)},
        {"Krampus", rgb(0.3, 0.3, 1)},
        {"Warbler", rgb(0.69, 0.76, 0.87)},
        {"Chronos", rgb(0.69, 0.76, 0.87)},
        {"Stranger", rgb(0.45, 0.56, 0.81)},
    };
    return all;
}

} // namespace

FavPetQM::FavPetQM(core::GameManager& root, Pets& pets, int slot, engine::Control* filler,
                   QObject* parent)
    : engine::Button(QStringLiteral("slotbutton%1").arg(slot), parent), root_(root), pets_(pets),
      slot_(slot), filler_(filler) {
    connect(this, &engine::Button::pressed, this, &FavPetQM::_on_pressed);
}

void FavPetQM::Calibrate() {
    filler_->hide();
    show();
    if (engine::assignIfChanged(Type, pets_.FavPets.value(slot_))) emit typeChanged();
    const Pet* pet = petByFavouriteName(Type);
    const auto tint = tints().constFind(Type);
    if (!pet || tint == tints().constEnd()) {
        hide();
        filler_->show();
        return;
    }
    setIcon(pet->imagePath());
    setModulate(*tint);
}

void FavPetQM::_on_pressed() {
    // Ownership is not asked: a favourite is a pet the player chose to keep at hand.
    if (Type.isEmpty()) return;
    root_.ActivePet = activeNameFromFavourite(Type);
}

PetQuickMenu::PetQuickMenu(core::GameManager& root, Pets& pets, engine::Node* parent)
    : engine::Control(QStringLiteral("PetQuickMenu"), parent),
      Button(new engine::Button(QStringLiteral("Button"), this)),
      EditBtn(new engine::Button(QStringLiteral("EditBtn"), this)), root_(root), pets_(pets) {
    setPosition(kClosed);
    Button->setText(QStringLiteral("<"));
    EditBtn->setText(QStringLiteral("Edit"));
    connect(Button, &engine::Button::pressed, this, &PetQuickMenu::_on_button_pressed);
    connect(EditBtn, &engine::Button::pressed, this, &PetQuickMenu::_on_edit_btn_pressed);
    // The edit button opens the pets panel like the shortcut buttons, and stops with them.
    root_.holds().attach(core::Held::Shortcuts, EditBtn);
    for (int slot = 0; slot < Pets::kFavouriteSlots; ++slot) {
        auto* filler = new engine::Control(QStringLiteral("slotfiller%1").arg(slot), this);
        SlotFillers.append(filler);
        auto* button = new FavPetQM(root_, pets_, slot, filler, this);
        // Empty until the first Calibrate reads the slots.
        button->hide();
        SlotButtons.append(button);
    }
    root_.loop().onFrame(this, [this](double) { frameUpdate(); });
}

void PetQuickMenu::calibrateSlots() {
    for (FavPetQM* slot : SlotButtons)
        slot->Calibrate();
}

void PetQuickMenu::frameUpdate() {
    bool any = false;
    for (const QString& name : pets_.FavPets)
        any = any || !name.isEmpty();
    setVisible(any);
}

void PetQuickMenu::_on_button_pressed() {
    // Anywhere but fully closed, even part-way through a slide, the tab closes the menu.
    if (position() == kClosed) {
        Button->setText(QStringLiteral(">"));
        root_.loop().slidePosition(this, kOpen, engine::Easing::InOut);
    } else {
        Button->setText(QStringLiteral("<"));
        root_.loop().slidePosition(this, kClosed, engine::Easing::InOut);
    }
    calibrateSlots();
}

void PetQuickMenu::_on_edit_btn_pressed() {
    if (auto* navigation =
            root_.canvas()->require<shell::Navigation>(QStringLiteral("Navigation"))) {
        // Through the Pets entry, as the pet on the stage opens the panel: the panel comes
        // with the owned pets' buttons opened, also when this is its first opening. The
        // entry's own menu toggle is undone so the side menu stays as it was.
        navigation->PetsButton->press();
        navigation->toggle_menu();
    }
    pets_.FavButton->press();
    pets_.EditFavs->press();
    pets_.FavouritePets->show();
    pets_.EditFavourites->show();
}

} // namespace pets
