/*
 * Fills the pets panel from the roster and turns taps into the active pet and the five favourite
 * slots. FavPets is the one record of the favourites: the editor's buttons write it, and
 * frameUpdate reads it every frame to show or hide list buttons and, while the editor is open, to
 * label its buttons. The order of the list and the quick menu's slots do not follow by themselves;
 * handlers refresh them at set moments, such as when editing is finished. Pet buttons keep
 * references to roster entries, so those entries must outlive the panel.
 */
#include "pets/pets_panel.h"

#include "core/game_manager.h"
#include "pets/active_pet.h"
#include "pets/pet_quick_menu.h"
#include "pets/pet_roster.h"
#include "shell/navigation.h"

#include <QMetaObject>
#include <algorithm>

namespace pets {

namespace {
// Tab 4 must stay the ascension pets': the menu's opener hides it by its index.
const QStringList kTabs{QStringLiteral("Event"), QStringLiteral("Map"), QStringLiteral("Misc"),
                        QStringLiteral("Dungeon"), QStringLiteral("Ascension")};
} // namespace

PetTypeButton::PetTypeButton(const QString& name, const QString& type, QObject* parent)
    : engine::Button(name, parent), type_(type) {}

FavouriteButton::FavouriteButton(const pets::Pet& pet, QObject* parent)
    : engine::Button(pet.editorButton, parent), pet_(pet) {}

QString FavouriteButton::petName() const {
    return pet_.favouriteName;
}

QStringList FavouriteList::order() const {
    QStringList names;
    for (const PetTypeButton* b : buttons)
        names.append(b->name());
    return names;
}

// The first button whose type matches is moved and the rest close up: with A, B, C, D, moving D to
// 1 gives A, D, B, C. A name without a button changes nothing, and orderChanged is sent only when
// a button really moved.
void FavouriteList::ReOrderPets(const QString& Type, int Slot) {
    if (Type.isEmpty()) return;
    for (qsizetype from = 0; from < buttons.size(); ++from) {
        if (buttons[from]->type() != Type) continue;
        // A slot past the end means the last place: slot 4 among three buttons becomes 2. The
        // upper bound cannot be -1 here, since the loop body runs only when there is a button.
        const qsizetype to = std::clamp<qsizetype>(Slot, 0, buttons.size() - 1);
        if (from == to) return;
        buttons.move(from, to);
        emit orderChanged();
        return;
    }
}

// Members are initialised in the order the header declares them, so FavouritePets has to stay
// declared ahead of the elements that take it as parent, and EditFavourites ahead of
// FinishEditing.
Pets::Pets(core::GameManager& root, engine::Node* canvas)
    : engine::Panel(QStringLiteral("Pets"), canvas),
      QuestContainer2(new engine::TabContainer(QStringLiteral("QuestContainer2"), this)),
      FavButton(new engine::Button(QStringLiteral("FavButton"), this)),
      FavouritePets(new engine::Control(QStringLiteral("FavouritePets"), this)),
      PetList(new FavouriteList(QStringLiteral("PetList"), FavouritePets)),
      CloseFavs(new engine::Button(QStringLiteral("CloseFavs"), FavouritePets)),
      EditFavs(new engine::Button(QStringLiteral("EditFavs"), FavouritePets)),
      EditFavourites(new engine::Control(QStringLiteral("EditFavourites"), FavouritePets)),
      FinishEditing(new engine::Button(QStringLiteral("FinishEditing"), EditFavourites)),
      DoubleClickTimer(new engine::Timer(root.loop(), QStringLiteral("DoubleClickTimer"), this,
                                         kDoubleTapSeconds, true)),
      InfoButton(new engine::Button(QStringLiteral("InfoButton"), this)), root_(root) {
    buildTabs();
    buildFavourites();
    connect(DoubleClickTimer, &engine::Timer::timeout, this, &Pets::_on_double_click_timer_timeout);
    InfoButton->setText(QStringLiteral("Timberwolf"));
    connect(InfoButton, &engine::Button::pressed, this, &Pets::_on_info_button_pressed);
    root_.loop().onFrame(this, [this](double) { frameUpdate(); });

    // quickMenu_ holds nothing usable before this line, and _on_finish_editing_pressed uses it
    // unchecked, so nothing earlier in the constructor may press FinishEditing. The menu is a
    // child of the canvas, not of this panel.
    quickMenu_ = new PetQuickMenu(root_, *this, canvas);
    new PetBounce(root_, canvas);
}

void Pets::buildTabs() {
    QuestContainer2->setTitles(kTabs);
    for (const QString& tab : kTabs)
        new engine::Control(tab, QuestContainer2);
    // Pages are looked up by title, so they must exist before the pets are placed, and a pet's tab
    // must be spelled as in kTabs.
    for (const Pet& pet : roster()) {
        auto* button = new engine::Button(pet.listButton, QuestContainer2->find(pet.tab));
        // Enabled and given the pet's picture by the menu's opener once the pet is owned.
        button->setDisabled(true);
        button->setText(pet.activeName);
        connect(button, &engine::Button::pressed, this,
                [this, &pet] { _on_list_button_pressed(pet); });
        if (!pet.countsForTitles()) continue; // the Stranger and the never-won three
        // All info buttons share one name; the list button each sits in tells them apart.
        auto* info = new PetTypeButton(QStringLiteral("PetInfoButton"), pet.favouriteName, button);
        info->setText(QStringLiteral("i"));
        info->hide();
        connect(info, &engine::Button::pressed, this, [this, info] { showPetInfo(info->type()); });
    }
}

void Pets::buildFavourites() {
    FavButton->setText(QStringLiteral("Favourites"));
    connect(FavButton, &engine::Button::pressed, this, &Pets::_on_fav_button_pressed);
    FavouritePets->hide();
    CloseFavs->setText(QStringLiteral("Close"));
    connect(CloseFavs, &engine::Button::pressed, this, &Pets::_on_close_favs_pressed);
    EditFavs->setText(QStringLiteral("Edit"));
    connect(EditFavs, &engine::Button::pressed, this, &Pets::_on_edit_favs_pressed);
    EditFavourites->hide();
    FinishEditing->setText(QStringLiteral("Done"));
    connect(FinishEditing, &engine::Button::pressed, this, &Pets::_on_finish_editing_pressed);
    for (int slot = 1; slot <= kFavouriteSlots; ++slot) {
        auto* button = new engine::Button(QStringLiteral("Slot%1").arg(slot), EditFavourites);
        button->setText(QStringLiteral("Slot %1").arg(slot));
        connect(button, &engine::Button::pressed, this, [this, slot] { _on_slot_pressed(slot); });
        SlotButtons.append(button);
    }
    for (const Pet& pet : roster()) {
        // An empty text marks a free slot in FavPets, so a button with an empty name would match
        // every free slot and show up as a favourite.
        if (pet.favouriteName.isEmpty()) continue;
        // Has the same name and press handler as the pet's button in its tab, but another parent,
        // so a tap here also picks the pet and counts towards a double tap.
        auto* listed = new PetTypeButton(pet.listButton, pet.favouriteName, PetList);
        listed->setIcon(pet.imagePath());
        listed->hide();
        connect(listed, &engine::Button::pressed, this,
                [this, &pet] { _on_list_button_pressed(pet); });
        PetList->buttons.append(listed);

        auto* editor = new FavouriteButton(pet, EditFavourites);
        editor->setIcon(pet.imagePath());
        editor->setText(QStringLiteral("None"));
        // Opened to the pets owned when the editor is shown, and never closed again.
        editor->setDisabled(true);
        connect(editor, &engine::Button::pressed, this,
                [this, &pet] { _on_editor_button_pressed(pet); });
        EditorButtons.append(editor);
    }
}

engine::Button* Pets::listButton(const Pet& pet) const {
    return QuestContainer2->find<engine::Button>(pet.tab + u'/' + pet.listButton);
}

QStringList Pets::tabButtons(const QString& tab) const {
    QStringList names;
    for (const Pet& pet : roster())
        if (pet.tab == tab) names.append(pet.listButton);
    return names;
}

QStringList Pets::editorButtonNames() const {
    QStringList names;
    for (const FavouriteButton* b : EditorButtons)
        names.append(b->name());
    return names;
}

void Pets::frameUpdate() {
    // Only visibility is set here; a button's place changes through ReOrderPets.
    for (PetTypeButton* b : PetList->buttons)
        b->setVisible(FavPets.contains(b->type()));
    if (!EditFavourites->visible()) return;
    for (FavouriteButton* b : EditorButtons) {
        // indexOf gives -1 for a pet that is no favourite and counts from 0 otherwise, so index 2
        // reads "Slot 3".
        const qsizetype slot = FavPets.indexOf(b->petName());
        b->setText(slot < 0 ? QStringLiteral("None") : QStringLiteral("Slot %1").arg(slot + 1));
    }
}

void Pets::_on_list_button_pressed(const Pet& pet) {
    root_.ActivePet = pet.activeName;
    TrackDoubleClick();
}

// The first tap starts the window and a second one inside it presses the close button. The taps
// need not be on the same pet: the handler has already made the second pet active when the panel
// closes.
void Pets::TrackDoubleClick() {
    if (DoubleClick == 1) {
        // Stays 1 until the window runs out, after the panel has closed too.
        if (engine::Button* close = closeButton()) close->press();
        return;
    }
    DoubleClick = 1;
    DoubleClickTimer->start();
}

void Pets::_on_double_click_timer_timeout() {
    DoubleClick = 0;
}

void Pets::showPetInfo(const QString& type) {
    // The description window is a neighbour inside this panel; without it there is
    // nothing to show.
    QObject* window = find(QStringLiteral("PetDescription"));
    // The lookup needs the normalised signature, hence QString without const and reference
    // although PetInfo is declared with both.
    if (!window || window->metaObject()->indexOfMethod("PetInfo(QString)") < 0) return;
    QMetaObject::invokeMethod(window, "PetInfo", Qt::DirectConnection, Q_ARG(QString, type));
}

// Going from the first slot up keeps the favourites in slot order: a later move may shift an
// earlier favourite by a place, but it stays ahead. With A, B, C and slots C, empty, A, the list
// becomes C, A, B and then C, B, A.
void Pets::putListInSlotOrder() {
    for (int i = 0; i < kFavouriteSlots; ++i)
        ReOrderPets(FavPets.value(i), i);
}

void Pets::_on_fav_button_pressed() {
    FavouritePets->show();
    putListInSlotOrder();
}

void Pets::_on_close_favs_pressed() {
    FavouritePets->hide();
}

void Pets::_on_edit_favs_pressed() {
    EditFavourites->show();
    for (FavouriteButton* b : EditorButtons)
        if (b->pet().owned(root_) == 1) b->setDisabled(false);
}

// Taking a pet out reorders nothing, and the quick menu keeps its old pictures until calibrated,
// so both are brought up to date here.
void Pets::_on_finish_editing_pressed() {
    EditFavourites->hide();
    putListInSlotOrder();
    quickMenu_->calibrateSlots();
}

void Pets::setEditFav(qint64 slot) {
    if (engine::assignIfChanged(EditFav, slot)) emit editFavChanged();
}

void Pets::_on_slot_pressed(int slot) {
    setEditFav(slot);
}

void Pets::_on_editor_button_pressed(const Pet& pet) {
    const QString& name = pet.favouriteName;
    // The name is never empty here, because buildFavourites makes no editor button for a pet
    // without one; otherwise free slots would count as a match.
    if (FavPets.contains(name)) {
        // A second press takes the pet out, whichever slot is chosen.
        for (QString& slot : FavPets)
            if (slot == name) slot.clear();
        return;
    }
    // EditFav counts from 1: slot 3 becomes index 2, and 0 or 9 would be held to 0 or 4. FavPets
    // must keep its five entries for this index to be valid.
    const int index = int(std::clamp<qint64>(EditFav, 1, kFavouriteSlots)) - 1;
    // Whatever pet held the slot drops out of the favourites. EditFav stays as it is, so the next
    // new pet pressed replaces this one unless another slot is chosen.
    FavPets[index] = name;
    ReOrderPets(name, index);
}

engine::Button* Pets::closeButton() const {
    return find<engine::Button>(QStringLiteral("CloseButton"));
}

} // namespace pets
