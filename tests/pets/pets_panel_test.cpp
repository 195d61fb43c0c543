#include "challenges/crucible.h"
#include "core/holds.h"
#include "engine/tab_container.h"
#include "pets/active_pet.h"
#include "pets/pet_quick_menu.h"
#include "pets/pet_roster.h"
#include "pets/pets_panel.h"
#include "pets/steeds.h"
#include "shell/navigation.h"
#include "test_scene.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using testing_support::TestScene;

namespace {

const QPointF kPanelOpen{0, 180};
const QPointF kPanelClosed{782, 180};
// A slide takes 0.15 s; a few frames more and it has surely ended.
constexpr int kSlideFrames = 12;

struct PetsTest : ::testing::Test {
    TestScene scene;
    core::GameManager& root = scene.root();
    pets::Pets& panel = root.pets();
    shell::Navigation& navigation = scene.find<shell::Navigation>("Canvas/Navigation");

    PetsTest() {
        // Other panels' timers draw as the frames run; nothing here depends on them.
        scene.rng().fallBackTo(7);
    }

    engine::Button& button(const QString& path) {
        return scene.find<engine::Button>(QStringLiteral("Canvas/Pets/") + path);
    }
    engine::Button& listButton(const char* favouriteName) {
        return *panel.listButton(*pets::petByFavouriteName(QString::fromLatin1(favouriteName)));
    }
    engine::Button& editorButton(const char* editorName) {
        return button(QStringLiteral("FavouritePets/EditFavourites/") + editorName);
    }
    engine::Button& favourite(const char* listName) {
        return button(QStringLiteral("FavouritePets/PetList/") + listName);
    }
    // The favourites list's buttons that show, top to bottom.
    QStringList shownFavourites() {
        QStringList shown;
        for (const QString& name : panel.PetList->order())
            if (favourite(name.toLatin1().constData()).visible()) shown << name;
        return shown;
    }
    void openEditor() {
        panel.FavButton->click();
        panel.EditFavs->click();
    }
};

} // namespace

TEST_F(PetsTest, PetsEntryEnablesOwnedPetsWithPictureAndInfo) {
    root.Toad = 1;
    root.Stranger = 1;
    engine::Button& toad = listButton("Toad");
    engine::Button& stranger = listButton("Stranger");
    EXPECT_TRUE(toad.disabled());
    EXPECT_FALSE(toad.find<engine::Control>("PetInfoButton")->visible());
    EXPECT_EQ(stranger.find("PetInfoButton"), nullptr);

    navigation.PetsButton->press();
    EXPECT_FALSE(toad.disabled());
    EXPECT_EQ(toad.icon(), "assets/pets/toad.png");
    EXPECT_TRUE(toad.find<engine::Control>("PetInfoButton")->visible());
    EXPECT_EQ(toad.find("PetInfoButton")->property("Type").toString(), "Toad");
    EXPECT_FALSE(stranger.disabled());
    EXPECT_EQ(stranger.icon(), "");
    EXPECT_TRUE(listButton("Timberwolf").disabled());
    // The Stranger opens the ascension tab although it sits in another.
    EXPECT_FALSE(panel.QuestContainer2->tabHidden(pets::Pets::kAscensionTab));
    EXPECT_EQ(panel.QuestContainer2->titles().value(pets::Pets::kAscensionTab), "Ascension");
    scene.advance(kSlideFrames);
    EXPECT_EQ(panel.position(), kPanelOpen);
}

TEST_F(PetsTest, EveryListButtonSetsItsActiveName) {
    for (const pets::Pet& pet : pets::roster()) {
        panel.DoubleClick = 0;
        panel.listButton(pet)->press();
        EXPECT_EQ(root.ActivePet, pet.activeName) << pet.flagName;
    }
}

TEST_F(PetsTest, SecondTapWithinTheWindowClosesThePanelWithTheSecondPet) {
    navigation.PetsButton->press();
    scene.advance(kSlideFrames);
    listButton("Toad").press();
    EXPECT_EQ(panel.DoubleClick, 1);
    scene.advance(2);
    listButton("Imp").press();
    EXPECT_EQ(root.ActivePet, "Imp");
    scene.advance(kSlideFrames);
    EXPECT_EQ(panel.position(), kPanelClosed);
    EXPECT_EQ(navigation.opened, 0);
    // Still inside the window after the close; it runs out on its own.
    EXPECT_EQ(panel.DoubleClick, 1);
    scene.loop().advanceSeconds(pets::Pets::kDoubleTapSeconds);
    EXPECT_EQ(panel.DoubleClick, 0);
}

TEST_F(PetsTest, TapsFurtherApartThanTheWindowLeaveThePanelOpen) {
    navigation.PetsButton->press();
    scene.advance(kSlideFrames);
    listButton("Toad").press();
    scene.loop().advanceSeconds(pets::Pets::kDoubleTapSeconds + 0.05);
    listButton("Imp").press();
    scene.advance(kSlideFrames);
    EXPECT_EQ(panel.position(), kPanelOpen);
    EXPECT_EQ(root.ActivePet, "Imp");
}

TEST_F(PetsTest, EditorOpensOnlyOwnedPetsAndFirstPickGoesToSlotOne) {
    root.Toad = 1;
    root.Beaver = 1;
    EXPECT_TRUE(editorButton("Toad").disabled());
    openEditor();
    EXPECT_TRUE(panel.EditFavourites->visible());
    EXPECT_FALSE(editorButton("Toad").disabled());
    EXPECT_FALSE(editorButton("Beaver").disabled());
    EXPECT_TRUE(editorButton("Timberwolf").disabled());
    // The player cannot pick a pet not owned.
    editorButton("Timberwolf").click();
    EXPECT_EQ(panel.FavPets, QStringList({"", "", "", "", ""}));

    editorButton("Toad").click();
    EXPECT_EQ(panel.FavPets, QStringList({"Toad", "", "", "", ""}));
    scene.advance();
    EXPECT_EQ(editorButton("Toad").text(), "Slot 1");
    EXPECT_EQ(editorButton("Beaver").text(), "None");
}

TEST_F(PetsTest, EditorReplacesTheChosenSlotAndRemovesWhereverThePetIs) {
    root.Toad = root.Beaver = root.Imp = 1;
    openEditor();
    editorButton("Toad").click();
    panel.SlotButtons[2]->click();
    editorButton("Beaver").click();
    EXPECT_EQ(panel.FavPets, QStringList({"Toad", "", "Beaver", "", ""}));
    // Slot 3 holds the Beaver: the Imp takes its place and the Beaver leaves the list.
    editorButton("Imp").click();
    EXPECT_EQ(panel.FavPets, QStringList({"Toad", "", "Imp", "", ""}));
    scene.advance();
    EXPECT_EQ(shownFavourites(), QStringList({"ToadButton", "ImpButton"}));
    EXPECT_EQ(editorButton("Beaver").text(), "None");
    // With slot 3 chosen, the Toad comes out of slot 1 and slot 3 stays as it was.
    editorButton("Toad").click();
    EXPECT_EQ(panel.FavPets, QStringList({"", "", "Imp", "", ""}));
}

TEST_F(PetsTest, FavouritesListShowsTheFavouritesInSlotOrder) {
    // As a loaded record would have them, the later slot holding a pet earlier in the roster;
    // one name no pet has, which moves and shows nothing.
    panel.FavPets = {"", "Warbler", "Golem?", "Timberwolf", ""};
    panel.FavButton->click();
    scene.advance();
    EXPECT_TRUE(panel.FavouritePets->visible());
    EXPECT_EQ(shownFavourites(), QStringList({"WarblerButton", "TimberwolfButton"}));
    // A favourite not owned can still be made active from the list.
    favourite("WarblerButton").click();
    EXPECT_EQ(root.ActivePet, "Warbler");
}

namespace {
// Stands in for the description window inside the panel: records what it is asked to show.
class DescriptionWindow : public engine::Control {
    Q_OBJECT
public:
    using Control::Control;
    QStringList shown;
    Q_INVOKABLE void PetInfo(const QString& pet) { shown << pet; }
};
} // namespace

TEST_F(PetsTest, InfoButtonsAskTheDescriptionWindowForTheirPet) {
    delete panel.find("PetDescription"); // the real window gives way to the stand-in
    auto* window = new DescriptionWindow("PetDescription", &panel);
    for (const char* name : {"Pumpkin", "Book"})
        listButton(name).find<engine::Button>("PetInfoButton")->press();
    // The panel's own info button always describes the Timberwolf.
    panel.InfoButton->click();
    EXPECT_EQ(window->shown, QStringList({"Pumpkin", "Book", "Timberwolf"}));
    // The close button hides the window along with the editor.
    panel.closeButton()->press();
    EXPECT_FALSE(window->visible());
}

TEST_F(PetsTest, CloseButtonHidesTheEditorButKeepsTheFavouritesWindow) {
    navigation.PetsButton->press();
    openEditor();
    panel.closeButton()->click();
    scene.advance(kSlideFrames);
    EXPECT_FALSE(panel.EditFavourites->visible());
    EXPECT_TRUE(panel.FavouritePets->visible());
    EXPECT_EQ(panel.position(), kPanelClosed);
}

namespace {

struct QuickMenuTest : PetsTest {
    pets::PetQuickMenu& menu = panel.quickMenu();
    pets::FavPetQM& slot(int i) { return *menu.SlotButtons[i]; }
};

} // namespace

TEST_F(QuickMenuTest, HiddenWhileEveryFavouriteSlotIsEmpty) {
    scene.advance();
    EXPECT_FALSE(menu.visible());
    EXPECT_EQ(menu.position(), pets::PetQuickMenu::kClosed);
    panel.FavPets[4] = "Toad";
    scene.advance();
    EXPECT_TRUE(menu.visible());
}

TEST_F(QuickMenuTest, TabSlidesOutAndBackAndReadsTheSlots) {
    panel.FavPets = {"Pumpkin", "", "Stranger", "Not A Pet", "Magma Corgi"};
    menu.Button->click();
    EXPECT_EQ(menu.Button->text(), ">");
    scene.advance(kSlideFrames);
    EXPECT_EQ(menu.position(), pets::PetQuickMenu::kOpen);

    EXPECT_TRUE(slot(0).visible());
    EXPECT_EQ(slot(0).icon(), "assets/pets/temppets/pumpkin.png");
    EXPECT_EQ(slot(0).modulate(), QColor::fromRgbF(1, 0.85f, 0));
    EXPECT_EQ(slot(4).modulate(), QColor::fromRgbF(1, 0.64f, 0));
    EXPECT_TRUE(slot(2).visible());
    EXPECT_EQ(slot(2).icon(), "assets/pets/Stranger.png");
    for (int empty : {1, 3}) {
        EXPECT_FALSE(slot(empty).visible()) << empty;
        EXPECT_TRUE(menu.SlotFillers[empty]->visible()) << empty;
    }
    EXPECT_FALSE(menu.SlotFillers[0]->visible());

    menu.Button->click();
    EXPECT_EQ(menu.Button->text(), "<");
    scene.advance(kSlideFrames);
    EXPECT_EQ(menu.position(), pets::PetQuickMenu::kClosed);
}

TEST_F(QuickMenuTest, TabPressedMidSlideClosesTheMenu) {
    panel.FavPets[0] = "Toad";
    menu.Button->click();
    scene.advance(3);
    menu.Button->click();
    EXPECT_EQ(menu.Button->text(), "<");
    scene.advance(kSlideFrames);
    EXPECT_EQ(menu.position(), pets::PetQuickMenu::kClosed);
}

TEST_F(QuickMenuTest, SlotTapMakesItsPetActiveByActiveName) {
    // None of these is owned: the quick menu does not ask.
    panel.FavPets = {"Pumpkin", "Raidleader", "Magma Corgi", "Stranger", ""};
    menu.calibrateSlots();
    const char* expected[] = {"Jack The Lantern", "Raid Leader", "Magma Corgi", "Stranger"};
    for (int i = 0; i < 4; ++i) {
        slot(i).click();
        EXPECT_EQ(root.ActivePet, expected[i]) << i;
    }
    EXPECT_EQ(panel.FavPets[1], "Raidleader");
    // The menu stays where it is.
    scene.advance(kSlideFrames);
    EXPECT_EQ(menu.position(), pets::PetQuickMenu::kClosed);
}

TEST_F(QuickMenuTest, SlotsFollowTheFavouritesOnlyAtTheNextCalibrate) {
    root.Toad = root.Imp = 1;
    panel.FavPets[0] = "Toad";
    menu.calibrateSlots();
    openEditor();
    editorButton("Toad").click();
    editorButton("Imp").click();
    EXPECT_EQ(slot(0).Type, "Toad");
    panel.FinishEditing->click();
    EXPECT_EQ(slot(0).Type, "Imp");
    EXPECT_FALSE(panel.EditFavourites->visible());

    panel.FavPets[0] = "Toad";
    EXPECT_EQ(slot(0).Type, "Imp");
    // The return to the grind screen reads them again.
    navigation.GrindButton->press();
    EXPECT_EQ(slot(0).Type, "Toad");
    EXPECT_EQ(slot(0).icon(), "assets/pets/toad.png");
}

TEST_F(QuickMenuTest, EditButtonOpensThePanelOnTheEditor) {
    root.Imp = 1;
    panel.FavPets = {"", "Toad", "", "", "Imp"};
    menu.EditBtn->click();
    scene.advance(kSlideFrames);
    EXPECT_EQ(panel.position(), kPanelOpen);
    EXPECT_TRUE(panel.FavouritePets->visible());
    EXPECT_TRUE(panel.EditFavourites->visible());
    EXPECT_FALSE(editorButton("Imp").disabled());
    EXPECT_TRUE(editorButton("Toad").disabled());
    EXPECT_EQ(shownFavourites(), QStringList({"ToadButton", "ImpButton"}));
}

TEST_F(QuickMenuTest, PanelOpenedFromTheEditButtonShowsTheOwnedPetsAsTheMenuDoes) {
    // The first opening of the pets panel since the scene started, from the quick menu.
    root.Imp = 1;
    panel.FavPets = {"Imp", "", "", "", ""};
    scene.advance();
    const qint64 menuOpened = navigation.opened;
    menu.EditBtn->click();
    scene.advance(kSlideFrames);
    ASSERT_EQ(panel.position(), kPanelOpen);
    panel._on_finish_editing_pressed();
    panel._on_close_favs_pressed();
    // The owned pet's button answers taps and wears its picture; the one not owned is locked.
    EXPECT_FALSE(listButton("Imp").disabled());
    EXPECT_EQ(listButton("Imp").icon(), "assets/pets/temppets/imp.png");
    EXPECT_TRUE(listButton("Imp").find<engine::Control>("PetInfoButton")->visible());
    EXPECT_TRUE(listButton("Toad").disabled());
    // No ascension pet, no Ascension tab; the side menu as it was.
    EXPECT_TRUE(panel.QuestContainer2->tabHidden(pets::Pets::kAscensionTab));
    EXPECT_EQ(navigation.opened, menuOpened);
}

namespace {

struct PetBounceTest : PetsTest {
    pets::PetBounce& sprite = scene.find<pets::PetBounce>("Canvas/PetBounce");
};

} // namespace

TEST_F(PetBounceTest, NoActivePetDrawsNothingAndTapsDoNothing) {
    for (const char* name : {"", "Raidleader", "Pumpkin"}) {
        root.ActivePet = QString::fromLatin1(name);
        scene.advance();
        EXPECT_EQ(sprite.texture(), "") << name;
        EXPECT_TRUE(sprite.Button->disabled()) << name;
    }
    sprite.Button->click();
    scene.advance(kSlideFrames);
    EXPECT_NE(panel.position(), kPanelOpen);
}

TEST_F(PetBounceTest, FollowsTheActivePetAtTheNextFrame) {
    root.ActivePet = "Toad";
    scene.advance();
    EXPECT_EQ(sprite.texture(), "assets/pets/toad.png");
    EXPECT_EQ(sprite.modulate(), QColor::fromRgbF(0, 1, 1));
    EXPECT_EQ(sprite.animation(), "hop");
    EXPECT_TRUE(sprite.playing());
    EXPECT_FALSE(sprite.Button->disabled());
    // Later frames ask for the same animation without starting it over.
    QSignalSpy restarts(&sprite, &engine::Sprite::animationChanged);
    scene.advance(5);
    EXPECT_EQ(restarts.count(), 0);

    root.ActivePet = "Timberwolf";
    scene.advance();
    EXPECT_EQ(sprite.texture(), "assets/pets/timberwolf.png");
    EXPECT_EQ(sprite.modulate(), QColor::fromRgbF(1, 1, 1));
    EXPECT_EQ(sprite.animation(), "run");
}

TEST_F(PetBounceTest, EveryPetHasALook) {
    for (const pets::Pet& pet : pets::roster()) {
        root.ActivePet = pet.activeName;
        scene.advance();
        EXPECT_FALSE(sprite.texture().isEmpty()) << pet.flagName;
    }
}

TEST_F(PetBounceTest, TapOpensThePetsPanelEvenWhileTheEntryIsLockedAndKeepsTheMenu) {
    // Only the Stranger, active from a loaded record: the Pets entry stays locked.
    root.Stranger = 1;
    root.ActivePet = "Stranger";
    scene.advance();
    navigation.toggle_menu();
    navigation.toggle_menu();
    ASSERT_TRUE(navigation.PetsButton->disabled());
    const qint64 menuBefore = navigation.opened;

    sprite.Button->click();
    scene.advance(kSlideFrames);
    EXPECT_EQ(panel.position(), kPanelOpen);
    EXPECT_FALSE(listButton("Stranger").disabled());
    EXPECT_EQ(navigation.opened, menuBefore);
}

TEST_F(PetBounceTest, OpenersOnTheMainScreenStopDuringTheFreeze) {
    // The pet on the stage, the steed's badge and the quick menu's edit button lead to their
    // panels like the shortcut buttons, and stop with them while an ascension freezes the run.
    root.Toad = 1;
    root.ActivePet = "Toad";
    root.OmenMount = 1;
    root.ActiveMount = "Omen";
    panel.FavPets = {"Toad", "", "", "", ""};
    for (auto& slot : root.Slots)
        slot.second = 16777216;
    root.crucible().WhichDemand = 13;
    scene.advance();
    root.crucible().AscendButton->click();
    root.crucible().YesAscend->click();
    scene.advance(60);
    ASSERT_TRUE(root.holds().isHeld(core::Held::Shortcuts));

    auto& icon = scene.find<pets::SteedIcon>("Canvas/SteedIcon");
    pets::PetQuickMenu& quick = panel.quickMenu();
    for (engine::Button* opener : {sprite.Button, icon.Button, quick.EditBtn}) {
        EXPECT_TRUE(opener->disabled()) << opener->name().toStdString();
        opener->click();
    }
    scene.advance(kSlideFrames);
    EXPECT_NE(panel.position(), kPanelOpen);
    EXPECT_NE(root.steeds().position(), kPanelOpen);
    EXPECT_FALSE(panel.FavouritePets->visible());
    EXPECT_EQ(navigation.opened, 0);

    // Their holds go with the freeze's.
    root.holds().releaseAll(core::HoldOwner::AscensionFreeze);
    scene.advance();
    EXPECT_FALSE(sprite.Button->disabled() || icon.Button->disabled() || quick.EditBtn->disabled());
}

#include "pets_panel_test.moc"
