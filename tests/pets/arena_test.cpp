/*
 * Drives the arena's team editor through a test scene: pressing a roster button brings up the
 * preview card for that pet, and the card's slot buttons write it into the arena's three-entry
 * team. The tests cover label markup, the type filter, slot captions, the rules for filling slots
 * and what survives hiding. State builds up inside one scene, so the order of presses within a
 * test matters, and the filtered list is read only after a frame has run.
 */
#include "pets/arena.h"
#include "shell/navigation.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using testing_support::TestScene;

namespace {

// The scene must stay the first member: the references below are initialised from it in
// declaration order, and it has to outlive them.
struct ArenaTest : ::testing::Test {
    TestScene scene;
    pets::BattleArena& arena = scene.find<pets::BattleArena>("Canvas/BattleArena");
    pets::EditTeam& editor = *arena.Editor;
    pets::PreviewPet& card = *editor.Preview;

    ArenaTest() { scene.rng().fallBackTo(3); }

    pets::TeamPetButton& pet(const char* name) {
        return scene.find<pets::TeamPetButton>(
            QStringLiteral("Canvas/BattleArena/EditTeam/BattlePetContainer/") + name);
    }
    // Slots count from 1 while SlotButtons counts from 0, so slot 3 clicks entry 2. The pet is
    // pressed first because the slot buttons place whichever pet the card has in focus.
    void place(const char* button, int slot) {
        pet(button).press();
        card.SlotButtons[slot - 1]->click();
    }
    // Runs a frame first, so that the buttons' visibility reflects the current ShowType. The names
    // come back in roster order.
    QStringList listed() {
        scene.advance();
        QStringList names;
        for (const pets::TeamPetButton* b : editor.roster)
            if (b->visible()) names << b->name();
        return names;
    }
};

TEST_F(ArenaTest, RosterButtonsWriteTheirTypeAndGradeLabels) {
    pets::TeamPetButton& toad = pet("Toad");
    EXPECT_EQ(toad.text(), "Toad");
    EXPECT_FALSE(toad.Ability->visible());
    // Two types give two lines, each with its own [center]; a pet of one type, such as the Bane
    // Beetle below, has no line break at all.
    EXPECT_EQ(toad.Type->text(),
              "[center][color=green]Animal[/color]\n[center][color=cornflowerblue]Magical[/color]");
    EXPECT_EQ(toad.HPLabel->text(), "[center][color=orange]HP[/color]\n[color=green]+[/color]");
    EXPECT_EQ(toad.ATKLabel->text(), "[center][color=lightcoral]ATK[/color]\n[color=red]-[/color]");
    EXPECT_EQ(pet("Jack Lantern").DEFLabel->text(),
              "[center][color=dodgerblue]DEF[/color]\n[color=grey]/[/color]");
    EXPECT_EQ(pet("Treant").SPDLabel->text(),
              "[center][color=yellow]SPD[/color]\n[color=red]--[/color]");
    EXPECT_EQ(pet("Bane Beetle").Type->text(), "[center][color=green]Animal[/color]");
    // 24 is the roster's 31 pets less the seven that have no arena name.
    EXPECT_EQ(editor.roster.size(), 24);
    EXPECT_EQ(card.PetList.size(), 24);
}

TEST_F(ArenaTest, FilterListsEachPetUnderItsTypesOnly) {
    EXPECT_EQ(editor.ShowType, "Animal");
    EXPECT_TRUE(listed().contains("Toad"));
    EXPECT_FALSE(listed().contains("Imp"));
    // The Toad is both Animal and Magical, so it stays listed across this switch and drops out
    // only under the two types it lacks.
    editor.Magical->click();
    EXPECT_EQ(editor.ShowType, "Magical");
    EXPECT_FALSE(editor.Animals->checked());
    EXPECT_TRUE(listed().contains("Toad"));
    for (engine::Button* toggle : {editor.Humanoid, editor.Fables}) {
        toggle->click();
        EXPECT_FALSE(listed().contains("Toad")) << toggle->name().toStdString();
    }
    // Every listed pet has the chosen type.
    for (const char* type : {"Animal", "Humanoid", "Magical", "Fable"}) {
        editor._on_animals_toggled(false);
        editor.ShowType = type;
        for (const QString& name : listed())
            EXPECT_TRUE(pet(name.toLatin1()).Type1 == type || pet(name.toLatin1()).Type2 == type);
    }
}

TEST_F(ArenaTest, SwitchingAToggleOffKeepsTheFilter) {
    editor.Humanoid->click();
    // The second click unchecks the toggle but leaves ShowType alone, so a filter can be in force
    // with its toggle off.
    editor.Humanoid->click();
    EXPECT_FALSE(editor.Humanoid->checked());
    EXPECT_EQ(editor.ShowType, "Humanoid");
}

TEST_F(ArenaTest, PreviewShowsThePetAndTheSlotsCurrentPets) {
    arena.Button3->click();
    EXPECT_TRUE(editor.visible());
    place("Timberwolf", 1);
    place("Toad", 3);
    // Setting a slot also hides the card, which is why each placement has to press a pet again.
    EXPECT_FALSE(card.visible());
    pet("RaidLeader").press(); // a Humanoid, not listed under the start filter
    EXPECT_TRUE(card.visible());
    EXPECT_EQ(card.CurrentlyFocused, "Raidleader");
    EXPECT_EQ(card.PetName->text(), "[center][font_size=60]Raidleader");
    EXPECT_EQ(card.PetIcon->texture(), "assets/pets/raidleader.png");
    EXPECT_EQ(card.HP->text(), pet("RaidLeader").HPLabel->text());
    EXPECT_EQ(card.Type->text(), "[center][color=khaki]Humanoid[/color]");
    EXPECT_EQ(card.Ability->text(), pet("RaidLeader").Ability->text());
    EXPECT_EQ(card.SlotButtons[0]->text(), "Set in slot 1\n(Current: Timberwolf)");
    // A slot with no pet has a caption without the second line.
    EXPECT_EQ(card.SlotButtons[1]->text(), "Set in slot 2");
    EXPECT_EQ(card.SlotButtons[2]->text(), "Set in slot 3\n(Current: Toad)");
    // Captions name the arena name, not the shown one.
    place("Jack Lantern", 2);
    pet("Toad").press();
    EXPECT_EQ(card.SlotButtons[1]->text(), "Set in slot 2\n(Current: Jack Lantern)");
    card.BackButton->click();
    EXPECT_FALSE(card.visible());
}

TEST_F(ArenaTest, SlotsHoldEachPetOnceAndReplaceWhatWasThere) {
    struct Step {
        const char* pet;
        int slot;
        QStringList team;
    };
    // Nobody owns any pet here: ownership plays no part.
    const Step steps[] = {
        {"Timberwolf", 1, {"Timberwolf", "", ""}},  {"Timberwolf", 2, {"", "Timberwolf", ""}},
        {"Toad", 1, {"Toad", "Timberwolf", ""}},    {"EnchantedBook", 2, {"Toad", "Book", ""}},
        {"EnchantedBook", 2, {"Toad", "Book", ""}}, {"Toad", 3, {"", "Book", "Toad"}},
    };
    // The steps share one team, so each row depends on those before it. Timberwolf set in slot 2
    // leaves slot 1 empty, because a pet moves and is not copied; the Toad's later move to slot 3
    // leaves the Book in place.
    for (const Step& s : steps) {
        place(s.pet, s.slot);
        EXPECT_EQ(arena.Team, s.team) << s.pet << " in " << s.slot;
    }
}

TEST_F(ArenaTest, EditorAndCardKeepTheirStateWhileHiddenAndTheSceneStartsEmpty) {
    arena.Button3->press();
    pet("Goblin").press();
    editor.SaveClose->click();
    EXPECT_FALSE(editor.visible());
    // Closing the editor does not touch the card's own visible flag or its focus, so after
    // reopening a slot button places the Goblin without a new press.
    EXPECT_TRUE(card.visible());
    arena.Button3->click();
    EXPECT_EQ(card.CurrentlyFocused, "Goblin");
    card.SlotButtons[0]->click();
    EXPECT_EQ(arena.Team[0], "Goblin");

    // The first scene still exists with a Goblin in its team, so state shared between scenes would
    // show up here.
    TestScene fresh;
    auto& next = fresh.find<pets::BattleArena>("Canvas/BattleArena");
    EXPECT_EQ(next.Team, QStringList({"", "", ""}));
    EXPECT_EQ(next.Editor->ShowType, "Animal");
    EXPECT_TRUE(next.Editor->Preview->CurrentlyFocused.isEmpty());
    EXPECT_FALSE(next.Editor->visible());
    EXPECT_FALSE(next.Editor->Preview->visible());
}

TEST_F(ArenaTest, MenuEntrySlidesThePanelIn) {
    auto& nav = scene.find<shell::Navigation>("Canvas/Navigation");
    EXPECT_EQ(arena.position(), QPointF(1174, 188));
    nav.PetArenaButton->press();
    scene.advance(12);
    EXPECT_EQ(arena.position(), QPointF(0, 180));
}

} // namespace
