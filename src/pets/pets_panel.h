#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/tab_container.h"
#include "engine/timer.h"

#include <QList>
#include <QStringList>

namespace core {
class GameManager;
}

namespace pets {

struct Pet;
class PetQuickMenu;

// A button that stands for one pet, known by its favourite name (`Type`): the info button
// on an owned pet's list button, which opens the description window on that pet, and the
// pet's button in the favourites list, shown only while the pet is a favourite.
class PetTypeButton : public engine::Button {
    Q_OBJECT
    Q_PROPERTY(QString Type READ type CONSTANT)
public:
    PetTypeButton(const QString& name, const QString& type, QObject* parent);
    QString type() const { return type_; }

private:
    QString type_;
};

// A pet's button in the favourites editor: puts the pet into the chosen slot, or takes it
// out of the favourites when it is one already.
class FavouriteButton : public engine::Button {
    Q_OBJECT
    Q_PROPERTY(QString Pet READ petName CONSTANT)
public:
    FavouriteButton(const pets::Pet& pet, QObject* parent);
    QString petName() const;
    const pets::Pet& pet() const { return pet_; }

private:
    const pets::Pet& pet_;
};

// The favourites list: the favourite pets' buttons in slot order.
class FavouriteList : public engine::Control {
    Q_OBJECT
    // Names of the buttons, top to bottom, for the view to lay them out.
    Q_PROPERTY(QStringList order READ order NOTIFY orderChanged)
public:
    using Control::Control;
    QStringList order() const;
    QList<PetTypeButton*> buttons;

    // Moves the button of the pet with favourite name `Type` to position `Slot`.
    void ReOrderPets(const QString& Type, int Slot);

signals:
    void orderChanged();
};

// The pets panel "Canvas/Pets": every pet as a button in one of five tabs (owned pets'
// buttons are enabled by the menu's opener), a tap makes that pet the active one and a
// quick second tap closes the panel. It keeps the five favourite slots that its
// favourites window and the quick menu show: a pet's favourite name, or an empty text for
// an empty slot.
class Pets : public engine::Panel {
    Q_OBJECT
    Q_PROPERTY(int EditFav READ editFav NOTIFY editFavChanged)
public:
    static constexpr int kFavouriteSlots = 5;
    // How long a second tap on a pet counts as a double tap.
    static constexpr double kDoubleTapSeconds = 0.4;
    static constexpr int kAscensionTab = 4;

    Pets(core::GameManager& root, engine::Node* canvas);

    QStringList FavPets{QString(), QString(), QString(), QString(), QString()};
    qint64 EditFav = 1;
    qint64 DoubleClick = 0;

    // The tabs "Event", "Map", "Misc", "Dungeon" and "Ascension", each holding the list
    // buttons of its pets.
    engine::TabContainer* QuestContainer2;
    engine::Button* FavButton;
    engine::Control* FavouritePets;
    FavouriteList* PetList;
    engine::Button* CloseFavs;
    engine::Button* EditFavs;
    engine::Control* EditFavourites;
    QList<FavouriteButton*> EditorButtons;
    QList<engine::Button*> SlotButtons;
    engine::Button* FinishEditing;
    engine::Timer* DoubleClickTimer;
    // The panel's own info button: the first pet of the map, the Timberwolf, described.
    engine::Button* InfoButton;

    PetQuickMenu& quickMenu() const { return *quickMenu_; }
    // The list button of a pet in its tab.
    engine::Button* listButton(const Pet& pet) const;
    // The names of a tab's list buttons, top to bottom, for the view.
    Q_INVOKABLE QStringList tabButtons(const QString& tab) const;
    // The names of the favourites editor's pet buttons, in roster order.
    Q_INVOKABLE QStringList editorButtonNames() const;

    void TrackDoubleClick();
    void ReOrderPets(const QString& Type, int Slot) { PetList->ReOrderPets(Type, Slot); }

    void _on_list_button_pressed(const Pet& pet);
    void _on_double_click_timer_timeout();
    void _on_fav_button_pressed();
    void _on_close_favs_pressed();
    void _on_edit_favs_pressed();
    void _on_finish_editing_pressed();
    // Slots are counted from 1.
    void _on_slot_pressed(int slot);
    void _on_editor_button_pressed(const Pet& pet);
    void _on_info_button_pressed() { showPetInfo(QStringLiteral("Timberwolf")); }
    // The shared close button every sliding panel has (made by the side menu); nullptr
    // before the menu exists.
    engine::Button* closeButton() const;

    void frameUpdate();

    int editFav() const { return int(EditFav); }

signals:
    void editFavChanged();

private:
    void buildTabs();
    void buildFavourites();
    void putListInSlotOrder();
    void showPetInfo(const QString& type);
    void setEditFav(qint64 slot);

    core::GameManager& root_;
    PetQuickMenu* quickMenu_;
};

} // namespace pets
