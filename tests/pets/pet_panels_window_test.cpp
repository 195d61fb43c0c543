// Through the real window (offscreen): the pets' and quests' panels take the presses that
// land on them, so that nothing beneath a panel, a window or a card answers a press meant
// for it.
#include "core/game_manager.h"
#include "engine/button.h"
#include "pets/arena.h"
#include "pets/pet_quick_menu.h"
#include "pets/pets_panel.h"
#include "pets/steeds.h"
#include "shell/navigation.h"
#include "shell/shortcuts.h"
#include "window_fixture.h"

#include <QSignalSpy>

namespace {

const QPointF kOpen{0, 180};

class PetPanelsWindow : public testing_support::WindowFixture {
protected:
    void SetUp() override { showStartedScene(QStringLiteral("shortcuts")); }

    void clickOn(QObject* model) {
        WindowFixture::clickOn(model);
        frames(12);
    }
    void openFromMenu(engine::Button* entry) {
        clickOn(nav().MenuButton);
        clickOn(entry);
    }
};

} // namespace

TEST_F(PetPanelsWindow, ABlankPartOfAPanelKeepsItsPressFromTheGrindScreen) {
    core::GameManager& g = game();
    g.Timberwolf = 1;
    g.OmenMount = 1;
    frames(1);
    QSignalSpy grinds(&g.grindButton(), &engine::Button::pressed);
    // The point itself is on the grind button.
    tapAt({240, 800});
    ASSERT_EQ(grinds.count(), 1);
    struct Case {
        const char* panel;
        engine::Button* entry;
        QPointF blank; // a point of the window over the grind button, where the panel has nothing
    };
    const Case cases[] = {
        {"Pets", nav().PetsButton, {240, 800}},
        {"Steeds", nav().SteedsButton, {240, 800}},
        {"BattleArena", nav().PetArenaButton, {240, 800}},
        {"Quests", nav().QuestsButton, {270, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        openFromMenu(c.entry);
        ASSERT_EQ(panel(QString::fromLatin1(c.panel)).position(), kOpen);
        grinds.clear();
        tapAt(c.blank);
        EXPECT_EQ(grinds.count(), 0) << "the grind button beneath took the press";
        EXPECT_EQ(panel(QString::fromLatin1(c.panel)).position(), kOpen);
    }

    // The dogs' panel, with no dog about to take the press itself.
    g.Timberwolf = 0;
    frames(1);
    clickOn(nav().MenuButton);
    nav().DogButton->press();
    frames(12);
    ASSERT_EQ(panel("PetDogs").position(), kOpen);
    grinds.clear();
    tapAt({240, 800});
    EXPECT_EQ(grinds.count(), 0);
}

TEST_F(PetPanelsWindow, AWindowOverThePetButtonsKeepsItsPressFromThem) {
    core::GameManager& g = game();
    g.Timberwolf = g.Treant = g.Toad = g.Scorpion = g.FlamingCorgi = g.ArcaneWisp = 1;
    g.ActivePet = QStringLiteral("Toad");
    frames(1);
    openFromMenu(nav().PetsButton);
    pets::Pets& p = g.pets();
    p.QuestContainer2->setCurrentTab(1); // the map's six pets, in two rows
    p.FavPets = {QStringLiteral("Toad"), QString(), QString(), QString(), QString()};
    frames(2);

    // The favourites window with one favourite: below its one row lie the pets' buttons.
    clickOn(p.FavButton);
    ASSERT_TRUE(p.FavouritePets->visible());
    tapAt({100, 500});
    EXPECT_EQ(g.ActivePet, "Toad") << "a pet button under the favourites window took the press";
    // Its editor, between two of its buttons.
    clickOn(p.EditFavs);
    ASSERT_TRUE(p.EditFavourites->visible());
    tapAt({100, 290});
    EXPECT_EQ(g.ActivePet, "Toad");
    clickOn(p.FinishEditing);
    clickOn(p.CloseFavs);

    // The description window, on its picture.
    clickOn(p.InfoButton);
    ASSERT_TRUE(p.find<engine::Control>("PetDescription")->visible());
    tapAt({120, 420});
    EXPECT_EQ(g.ActivePet, "Toad") << "a pet button under the description took the press";
}

TEST_F(PetPanelsWindow, TheArenaCardKeepsItsPressFromTheRosterBeneath) {
    openFromMenu(nav().PetArenaButton);
    auto& arena = *sceneRoot().find<pets::BattleArena>("Canvas/BattleArena");
    clickOn(arena.Button3);
    clickOn(arena.Editor->roster.front());
    pets::PreviewPet& card = *arena.Editor->Preview;
    ASSERT_TRUE(card.visible());
    const QString focused = card.CurrentlyFocused;
    // Blank parts of the card, over the roster's buttons.
    for (QPointF at : {QPointF(90, 560), QPointF(90, 760), QPointF(600, 560)}) {
        tapAt(at);
        EXPECT_EQ(card.CurrentlyFocused, focused) << at.x() << ',' << at.y();
    }
}

TEST_F(PetPanelsWindow, TheOpenQuickMenuKeepsItsPressFromTheShortcutsBeneath) {
    core::GameManager& g = game();
    g.Toad = 1;
    g.pets().FavPets = {QStringLiteral("Toad"), QString(), QString(), QString(), QString()};
    frames(1);
    pets::PetQuickMenu& menu = g.pets().quickMenu();
    clickOn(menu.Button);
    ASSERT_EQ(menu.position(), pets::PetQuickMenu::kOpen);
    // The open menu's edge, over the store's shortcut.
    const QPointF edge{614, 465};
    auto* store = sceneRoot().find<engine::Button>("Canvas/GoldButton");
    QQuickItem* shortcut = itemFor(store);
    ASSERT_NE(shortcut, nullptr);
    ASSERT_TRUE(shortcut->contains(shortcut->mapFromScene(edge)));
    QSignalSpy presses(store, &engine::Button::pressed);
    tapAt(edge);
    EXPECT_EQ(presses.count(), 0) << "the shortcut under the quick menu took the press";
}

TEST_F(PetPanelsWindow, TheExperienceCalloutKeepsItsPressFromTheRideButtonBeneath) {
    core::GameManager& g = game();
    g.OmenMount = 1;
    frames(1);
    openFromMenu(nav().SteedsButton);
    pets::Steeds& steeds = g.steeds();
    // Where the callout will float, the Omen steed's ride button is drawn.
    const QPointF over{575, 348};
    QQuickItem* ride = itemFor(steeds.OmenSteedButton);
    ASSERT_NE(ride, nullptr);
    ASSERT_TRUE(ride->contains(ride->mapFromScene(over)));
    clickOn(steeds.XPCalloutButton);
    ASSERT_TRUE(steeds.XPCallout->visible());
    tapAt(over);
    EXPECT_EQ(g.ActiveMount, "") << "the ride button under the callout took the press";
}

// The description window over the pets panel has one close button, its own: the panel's
// close beneath it shows again once the window is closed, and the panel stays open.
TEST_F(PetPanelsWindow, TheDescriptionWindowShowsOneCloseButtonAndItLeavesThePanelOpen) {
    core::GameManager& g = game();
    g.Timberwolf = 1;
    frames(1);
    openFromMenu(nav().PetsButton);
    pets::Pets& p = g.pets();
    auto* panelClose = p.find<engine::Button>("CloseButton");
    auto* description = p.find<engine::Control>("PetDescription");
    auto* ownClose = description->find<engine::Button>("CloseDescrip");
    ASSERT_NE(itemFor(panelClose), nullptr);

    clickOn(p.InfoButton);
    ASSERT_TRUE(description->visible());
    EXPECT_EQ(itemFor(panelClose), nullptr) << "the panel's close shows beside the window's";
    ASSERT_NE(itemFor(ownClose), nullptr);

    clickOn(ownClose);
    EXPECT_FALSE(description->visible());
    EXPECT_EQ(panel("Pets").position(), kOpen);
    EXPECT_NE(itemFor(panelClose), nullptr);
}
