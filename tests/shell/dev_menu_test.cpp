/*
 * Drives the developer menu through its handlers and checks the game state that results. The list
 * handlers remember a choice by its index and the button handlers apply it, so the order of
 * selecting and pressing matters; Resources1 and Resources4 hold such indexes and are set
 * directly. Most tests work on a TestScene of their own, while the reset test uses a LoadScene
 * because it needs a save folder with files in it.
 */
#include "../account/load_scene.h"
#include "account/save_record.h"
#include "challenges/bosses.h"
#include "challenges/crucible.h"
#include "core/game_manager.h"
#include "engine/tab_container.h"
#include "shell/dev_menu.h"
#include "shell/location_tabs.h"
#include "shell_scene.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>

using shell_test::TestScene;

namespace {

// Throwing makes a missing node end the test with a clear message instead of a null dereference.
shell::DevMenu& menu(core::GameManager& root) {
    auto* found = root.find<shell::DevMenu>(QStringLiteral("Canvas/Navigation/DebugMenu/DevMenu"));
    if (!found) throw std::runtime_error("no developer menu");
    return *found;
}

} // namespace

TEST(DevMenu, GearButtonGivesTheChosenSlotsTheChosenTier) {
    TestScene s;
    shell::DevMenu& m = menu(s.root());
    m._on_gear_button_pressed(); // no slot chosen yet: nothing
    for (const auto& slot : s.root().Slots)
        EXPECT_EQ(slot.second, 1);

    // Raised above the lowest tier first, so that the press visibly brings it back down to 1.
    s.root().Slots["Sword"] = 64;
    m._on_gear_1_item_selected(8); // Sword, before any tier was chosen: the lowest tier
    m._on_gear_button_pressed();
    EXPECT_EQ(s.root().Slots.value("Sword"), 1);
    EXPECT_EQ(s.root().Slots.value("Shield"), 1);

    // Index 14 is the last entry of tierItems(), 999999999999. The tier is picked before the slot
    // here and the other way round below; either order works.
    m._on_gear_2_item_selected(14);
    m._on_gear_1_item_selected(5); // Cape
    m._on_gear_button_pressed();
    EXPECT_EQ(s.root().Slots.value("Cape"), 999999999999LL);

    m._on_gear_1_item_selected(10); // All
    m._on_gear_2_item_selected(6);
    m._on_gear_button_pressed();
    for (const auto& slot : s.root().Slots)
        EXPECT_EQ(slot.second, 4096) << slot.first.toStdString();
    // "All" must change the ten existing slots and not add an entry under its own name.
    EXPECT_EQ(s.root().Slots.size(), 10);

    // The tier list has 15 entries, so 14 is the highest valid index.
    m._on_gear_2_item_selected(15); // no such item: the tier stays
    EXPECT_EQ(m.GearTier, 4096);
}

TEST(DevMenu, TierAndAmountListsRunTheLadder) {
    // The entries are powers of four, so index 6 is 4^6 = 4096, up to 4^13 = 67108864 at index 13;
    // the last entry leaves the series. The other tests select by these positions, so reordering
    // the list changes what they pick.
    EXPECT_EQ(shell::DevMenu::tierItems(),
              QStringList({"1", "4", "16", "64", "256", "1024", "4096", "16384", "65536", "262144",
                           "1048576", "4194304", "16777216", "67108864", "999999999999"}));
    EXPECT_EQ(shell::DevMenu::amountItems(), QStringList({"1", "10", "1000", "100000", "10000000",
                                                          "1000000000", "1000000000000"}));
}

TEST(DevMenu, AllSlotsAt4096OpenTheMapsDungeonTab) {
    TestScene s;
    shell::DevMenu& m = menu(s.root());
    // Item 10 stands for all slots and tier item 6 for 4096.
    m._on_gear_1_item_selected(10);
    m._on_gear_2_item_selected(6);
    m._on_gear_button_pressed();
    shell_test::nav(s).toggle_menu();
    shell_test::nav(s).MapButton->press();
    // Looks at the tab only after the map has been opened through the menu.
    EXPECT_FALSE(s.find<engine::TabContainer>("Canvas/Map/LocationContainer").tabHidden(1));
}

TEST(DevMenu, ResourcesButtonAddsTheAmountToTheTargetChosenNow) {
    TestScene s;
    core::GameManager& g = s.root();
    shell::DevMenu& m = menu(g);
    // Amount item 6 is 1000000000000. It stays chosen between presses, so two presses add
    // 2000000000000.
    m._on_resources_2_item_selected(6);
    m.Resources1 = 3; // Herbs
    const qint64 herbs = g.Herbs;
    m._on_resources_button_pressed();
    m._on_resources_button_pressed();
    EXPECT_EQ(g.Herbs, herbs + 2000000000000LL);

    // Amount item 1 is 10, the step expected for every target below.
    m._on_resources_2_item_selected(1);
    // Pairs a list index with the field it must change. Herbs, item 3, was covered above, and
    // items 7 and 8 follow separately because those costs are floating-point and do not fit a
    // qint64 pointer.
    const std::vector<std::pair<int, qint64*>> targets = {
        {0, &g.Gold},         {1, &g.Wood},
        {2, &g.Ore},          {4, &g.Mana},
        {5, &g.Armories},     {6, &g.Mills},
        {9, &g.TowerKeys},    {10, &g.CitadelKeys},
        {11, &g.SanctumKeys}, {12, &g.crucible().DemandCurrent}};
    for (const auto& [item, target] : targets) {
        const qint64 before = *target;
        m.Resources1 = item;
        m._on_resources_button_pressed();
        EXPECT_EQ(*target, before + 10) << item;
    }
    // The fraction shows that adding 10 to a cost does not round it: 72.2 becomes 82.2.
    g.ArmoryCost = 72.2;
    g.MillCost = 80;
    for (int item : {7, 8}) {
        m.Resources1 = item;
        m._on_resources_button_pressed();
    }
    EXPECT_DOUBLE_EQ(g.ArmoryCost, 82.2);
    EXPECT_DOUBLE_EQ(g.MillCost, 90);
    m.Resources1 = -1; // nothing chosen: nothing changes
    const qint64 gold = g.Gold;
    m._on_resources_button_pressed();
    EXPECT_EQ(g.Gold, gold);
}

TEST(DevMenu, UnlocksButtonSetsTheChosenFlagToTheChosenValue) {
    TestScene s;
    core::GameManager& g = s.root();
    shell::DevMenu& m = menu(g);
    // Starts from 1, because clearing a flag that is already 0 would prove nothing.
    g.Forest = 1;
    m._on_resources_5_item_selected(0);
    m.Resources4 = 0;
    m._on_unlocks_button_pressed();
    EXPECT_EQ(g.Forest, 0);

    m._on_resources_5_item_selected(1);
    // Samples the list instead of walking it. Items 16 and 17 lie on either side of a change of
    // owner, from the game manager to bosses(), and 25 is the last valid index.
    const std::vector<std::pair<int, qint64*>> flags = {{4, &g.Void},
                                                        {5, &g.Timberwolf},
                                                        {16, &g.Phoenix},
                                                        {17, &g.bosses().SnorgTrophy},
                                                        {25, &g.bosses().ArmageddumTrophy}};
    for (const auto& [item, flag] : flags) {
        m.Resources4 = item;
        m._on_unlocks_button_pressed();
        EXPECT_EQ(*flag, 1) << item;
    }
    EXPECT_EQ(shell::DevMenu::flagItems().size(), 26);
    m.Resources4 = 26; // past the list
    // Nothing is asserted afterwards: the press only has to return without reaching past the list.
    m._on_unlocks_button_pressed();
}

TEST(DevMenu, ResetDeletesTheOldFilesAndAsksForAFreshMainScene) {
    testing_support::LoadScene s(account::newPlayerRecord());
    const account::DataFolder& folder = s.saves.folder();
    for (const QString& name :
         {QStringLiteral("Brimvale.save"), QStringLiteral("BrimvaleCrucVars.save"),
          QStringLiteral("Keep.save")}) {
        QFile f(folder.filePath(name));
        // If a file could not be created, the later checks for its absence would pass for the
        // wrong reason, so the test stops here.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{}");
    }
    // A spy counts only signals sent after it was made, so it has to exist before the button is
    // pressed.
    QSignalSpy reload(&s.upload(), &account::SaveUpload::reloadRequested);
    menu(s.root())._on_reset_button_pressed(); // the boss values' file is missing: skipped
    EXPECT_FALSE(folder.exists("Brimvale.save"));
    EXPECT_FALSE(folder.exists("BrimvaleCrucVars.save"));
    // A file the reset does not name must survive, which shows that the folder is not simply
    // emptied.
    EXPECT_TRUE(folder.exists("Keep.save"));
    EXPECT_EQ(reload.count(), 1);
}

TEST(DevMenu, InADeveloperBuildOnlyTheDeveloperNameSeesTheDebugButton) {
    // The name has to match exactly: a different case or a trailing space keeps the button hidden.
    for (const auto& [name, shown] : std::vector<std::pair<QString, bool>>{
             {"Vorel5826", true}, {"vorel5826", false}, {"Vorel5826 ", false}, {"Ann", false}}) {
        // A new scene for each name keeps the button's visibility from carrying over from the case
        // before.
        TestScene s;
        s.root().developerAccess = {"Vorel5826"}; // as a developer build sets it
        s.root().Username = name;
        shell_test::nav(s).toggle_menu();
        EXPECT_EQ(shell_test::nav(s).DebugButton->visible(), shown) << name.toStdString();
    }
}
