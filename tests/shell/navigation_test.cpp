/*
 * Drives the navigation of the shell scene directly: the side menu, the locks on its entries, the
 * switching of panels and the expandable loot log. toggle_menu flips opened and slides three
 * groups of buttons, an entry's press closes the menu and hands its panel to SwitchMenus, and
 * OpenMenu remembers that panel so the next switch can slide it out. The log toggles between two
 * fixed positions, and opening a panel may collapse it. Since slides take several frames, tests
 * call settle before comparing final positions and advance to look at a slide on its way.
 */
#include "engine/rich_label.h"
#include "shell_scene.h"

#include <QRectF>
#include <gtest/gtest.h>

using namespace shell_test;

namespace {
// The log moves only vertically between these two. Its toggle recognises them by exact position,
// so a log standing elsewhere is left alone.
const QPointF kCollapsed{280, 960};
const QPointF kExpanded{280, 135};
const QPointF kOpen{0, 180};
const QPointF kClosed{782, 180};

engine::Control& logButton(TestScene& s) {
    return panel(s, "LogButton");
}
engine::RichLabel& lootLog(TestScene& s) {
    return s.find<engine::RichLabel>("Canvas/LogButton/LootLog");
}
} // namespace

TEST(Menu, StartsClosedWithEveryPanelParked) {
    TestScene s;
    shell::Navigation& n = nav(s);
    EXPECT_EQ(n.opened, 0);
    EXPECT_TRUE(n.MenuButton->visible());
    EXPECT_FALSE(panel(s, "BackgroundCover").visible());
    EXPECT_EQ(n.OpenMenu, nullptr);
    EXPECT_EQ(n.MenuList.size(), 16);
    // Panels start further right than kClosed, where they go once they have been slid out. A test
    // can therefore tell a panel that was closed from one that never moved.
    for (const char* name : {"Store", "TheWheel", "Charms", "Map", "Bones", "Town", "Professions",
                             "LeaderboardUI", "Profile", "Rituals", "Alchemy", "Crucible", "Bosses",
                             "Pets", "Steeds", "Quests", "BattleArena", "Settings"})
        EXPECT_EQ(panel(s, name).position(), QPointF(1174, 188)) << name;
    EXPECT_EQ(panel(s, "Defence").position(), QPointF(1180, 188));
    // The ones the menu never parks exist all the same, off screen.
    for (const char* name : {"PetDogs", "Dungeons", "Gathering", "AutoGrinder"})
        EXPECT_FALSE(QRectF(0, 0, 720, 1280).contains(panel(s, name).position())) << name;
}

TEST(Menu, ToggleSlidesTheThreeGroupsInAndOut) {
    // The developer name and the matching user name are set before start-up, because DebugButton
    // is among the buttons expected to show with the menu.
    TestScene s({.beforeStartUp = [](auto& t) {
        t.root().developerAccess = {"Vorel5826"}; // as a developer build sets it
        t.root().Username = "Vorel5826";
    }});
    shell::Navigation& n = nav(s);
    n.toggle_menu();
    EXPECT_EQ(n.opened, 1);
    EXPECT_FALSE(n.MenuButton->visible());
    EXPECT_TRUE(panel(s, "BackgroundCover").visible());
    for (engine::Control* c :
         {n.GrindButton, n.CloseAllMenus, n.CloseAllMenus2, n.Button12, n.DebugButton})
        EXPECT_TRUE(c->visible()) << c->name().toStdString();
    // Half-way the groups are between their two positions; after 0.15 s at the open ones.
    s.advance(4);
    EXPECT_GT(n.VboxLeft->position().x(), -370);
    EXPECT_LT(n.VboxLeft->position().x(), -18);
    // Four steps and these five make nine, which at sixty frames a second is the 0.15 s of the
    // slide.
    s.advance(5);
    EXPECT_EQ(n.VboxLeft->position(), QPointF(-18, 80));
    EXPECT_EQ(n.VboxLeft2->position(), QPointF(360, 80));
    EXPECT_EQ(n.VboxRight->position(), QPointF(-8, 929));

    // The changelog is opened by hand so that the closing toggle has something to hide. It is
    // checked with the buttons below.
    n.Changelog->show();
    n.toggle_menu();
    settle(s);
    EXPECT_EQ(n.opened, 0);
    EXPECT_EQ(n.VboxLeft->position(), QPointF(-370, 80));
    EXPECT_EQ(n.VboxLeft2->position(), QPointF(730, 80));
    EXPECT_EQ(n.VboxRight->position(), QPointF(-1, 1464));
    EXPECT_TRUE(n.MenuButton->visible());
    EXPECT_FALSE(panel(s, "BackgroundCover").visible());
    for (engine::Control* c :
         std::initializer_list<engine::Control*>{n.GrindButton, n.CloseAllMenus, n.CloseAllMenus2,
                                                 n.Button12, n.DebugButton, n.Changelog})
        EXPECT_FALSE(c->visible()) << c->name().toStdString();
}

TEST(Menu, DeveloperEntryOnlyForTheDeveloperNameOfADeveloperBuild) {
    struct Case {
        QString developer, username;
        bool entry;
    };
    // The names must match exactly, including case. An empty developer name allows nobody, not
    // even a player whose own name is empty as well.
    const Case cases[] = {
        {"Vorel5826", "Vorel5826", true},
        {"Vorel5826", "vorel5826", false},
        {"Quill", "Vorel5826", false}, // the name comes from the setting
        {"", "Vorel5826", false},      // the default build: nobody
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.developer + "/" + c.username).toStdString());
        // Each case builds its own scene with both names in place before start-up, so no case sees
        // the menu state another one left behind.
        TestScene s({.beforeStartUp = [&](auto& t) {
            t.root().developerAccess = {c.developer};
            t.root().Username = c.username;
        }});
        shell::Navigation& n = nav(s);
        n.toggle_menu();
        EXPECT_EQ(n.DebugButton->visible(), c.entry);
        // Even a program press opens the developer menu only for the developer.
        n.DebugButton->press();
        EXPECT_EQ(n.DebugMenu->visible(), c.entry);
    }
}

TEST(Menu, TheDefaultBuildHasNoDeveloper) {
    // Reads the value compiled into the build, not one set by a test, so a build configured with a
    // developer name fails here.
    EXPECT_TRUE(core::DeveloperAccess::fromBuild().name.isEmpty());
    EXPECT_FALSE(core::DeveloperAccess::fromBuild().allows("Vorel5826"));
}

TEST(Menu, EntryLocksFollowProgressAtEachToggle) {
    // Both states are applied to the same scene, one after the other, so the unlocking state adds
    // to the locking one and must be enough to open the entry.
    struct Case {
        const char* entry;
        const char* caption;
        std::function<void(TestScene&)> lockedState;
        std::function<void(TestScene&)> unlockedState;
    };
    // Returns a function that puts every gear slot at v. The value is captured by copy because the
    // function runs long after this call has returned.
    auto gear = [](qint64 v) { return [v](TestScene& t) { setAllSlots(t, v); }; };
    const Case cases[] = {
        {"VboxLeft2/AlchemyButton", "Alchemy", gear(63), gear(64)},
        {"VboxLeft2/BonesButton", "Bones", gear(255), gear(256)},
        {"VboxLeft/PetsButton", "Pets", [](TestScene& t) { t.root().Chronos = 1; },
         [](TestScene& t) { t.root().Bunny = 1; }},
        {"VboxLeft/PetsButton", "Pets",
         [](TestScene& t) {
             t.root().Warbler = t.root().Stranger = t.root().GigaSnail = 1;
             t.root().Terrorpede = t.root().Minotaur = 1;
         },
         [](TestScene& t) { t.root().Timberwolf = 1; }},
        {"VboxLeft/SteedsButton", "Steeds", [](TestScene& t) { t.root().OmenMount = 2; },
         [](TestScene& t) { t.root().BeastialMount = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        TestScene s;
        engine::Button& entry = button(s, QStringLiteral("Canvas/Navigation/") + c.entry);
        c.lockedState(s);
        nav(s).toggle_menu();
        EXPECT_TRUE(entry.disabled());
        EXPECT_EQ(entry.text(), "???");
        // Between toggles the entry keeps what the last toggle found.
        c.unlockedState(s);
        s.advance();
        EXPECT_EQ(entry.text(), "???");
        // This toggle closes the menu, and the lock is still worked out anew. Closing refreshes
        // the entries just as opening does.
        nav(s).toggle_menu();
        EXPECT_FALSE(entry.disabled());
        EXPECT_EQ(entry.text(), c.caption);
    }
}

TEST(Menu, DungeonsEntryFollowsTheGearEveryFrame) {
    TestScene s;
    engine::Button& entry = *nav(s).DungeonsButton;
    setAllSlots(s, 4096);
    // One slot a single point short is enough to lock the entry although the others meet 4096, so
    // the weakest slot decides. No toggle is needed here, just one frame.
    s.root().Slots["Ring"] = 4095;
    s.advance();
    EXPECT_TRUE(entry.disabled());
    EXPECT_EQ(entry.text(), "???");
    s.root().Slots["Ring"] = 4096;
    s.advance();
    EXPECT_FALSE(entry.disabled());
    EXPECT_EQ(entry.text(), "Dungeons");
}

TEST(Panels, SwitchSlidesTheNewPanelInAndTheOpenOneOut) {
    TestScene s;
    shell::Navigation& n = nav(s);
    n.SwitchMenus(&panel(s, "Store"));
    settle(s);
    n.SwitchMenus(&panel(s, "Map"));
    settle(s);
    EXPECT_EQ(panel(s, "Map").position(), kOpen);
    EXPECT_EQ(panel(s, "Store").position(), kClosed);
    EXPECT_EQ(n.OpenMenu, &panel(s, "Map"));

    // The open panel again: nothing slides out.
    n.SwitchMenus(&panel(s, "Map"));
    // Counted before settle, while slides are still running. A second one would mean that the
    // panel was also being sent out as the old panel.
    EXPECT_EQ(s.loop().runningSlides(), 1);
    settle(s);
    EXPECT_EQ(panel(s, "Map").position(), kOpen);
    EXPECT_EQ(n.OpenMenu, &panel(s, "Map"));
}

TEST(Panels, PressingAnEntryClosesTheMenuAndSwitches) {
    TestScene s;
    shell::Navigation& n = nav(s);
    n.toggle_menu();
    n.TownButton->click();
    settle(s);
    // The press on the town entry closed the menu, so it must be opened again before the next
    // entry is clicked.
    n.toggle_menu();
    n.RitualButton->click();
    settle(s);
    EXPECT_EQ(n.opened, 0);
    EXPECT_EQ(n.VboxLeft->position(), QPointF(-370, 80));
    EXPECT_EQ(panel(s, "Rituals").position(), kOpen);
    EXPECT_EQ(panel(s, "Town").position(), kClosed);
}

TEST(Panels, ShortcutPressWithTheMenuClosedLeavesItClosed) {
    TestScene s;
    shell::Navigation& n = nav(s);
    // Only the value changes; the groups stay at their closed places. The press then closes a menu
    // that was never slid in, and everything must end where it started.
    n.opened = 1;
    n.StoreButton->press();
    settle(s);
    EXPECT_EQ(n.opened, 0);
    EXPECT_TRUE(n.MenuButton->visible());
    EXPECT_EQ(n.VboxLeft2->position(), QPointF(730, 80));
    EXPECT_EQ(panel(s, "Store").position(), kOpen);
}

TEST(Panels, ReturnToTheGrindScreenSlidesEveryPanelOut) {
    TestScene s;
    shell::Navigation& n = nav(s);
    // Dungeons, Gathering and the auto-grinder settings stand open too, as if their
    // buttons had slid them in: none of them may stay on screen.
    for (const char* name : {"Dungeons", "Gathering"})
        panel(s, name).setPosition(kOpen);
    panel(s, "AutoGrinder").setPosition(kOpen);
    n.toggle_menu();
    n.MapButton->press();
    settle(s);
    // Made visible first, so that finding it hidden afterwards is the work of the return to the
    // grind screen.
    n.DogButton->show();
    n.toggle_menu();
    n.GrindButton->click();
    settle(s);
    // Most of these were never opened and still stood at their starting spots. Finding them at
    // kClosed shows that the return slides out the whole set, not just the panel in OpenMenu.
    for (const char* name :
         {"Store",    "Map",         "Pets",   "Town",          "Charms",  "Rituals",  "Alchemy",
          "Bosses",   "Crucible",    "Bones",  "LeaderboardUI", "Steeds",  "TheWheel", "Profile",
          "Settings", "BattleArena", "Quests", "PetDogs",       "Defence", "Dungeons", "Gathering"})
        EXPECT_EQ(panel(s, name).position(), kClosed) << name;
    EXPECT_EQ(panel(s, "AutoGrinder").position(), QPointF(0, 1400));
    EXPECT_FALSE(n.DogButton->visible());
    EXPECT_EQ(n.opened, 0);
    // The switcher still counts the map as open: opening it again slides only the map.
    EXPECT_EQ(n.OpenMenu, &panel(s, "Map"));
    n.toggle_menu();
    // Lets the three groups finish sliding in, so that the count below holds only slides started
    // by the press.
    settle(s);
    n.MapButton->press();
    EXPECT_EQ(s.loop().runningSlides(), 4); // the map and the three groups
    settle(s);
    EXPECT_EQ(panel(s, "Map").position(), kOpen);
}

TEST(LootLog, ToggleExpandsAndCollapsesOnlyFromItsTwoPositions) {
    TestScene s;
    shell::Navigation& n = nav(s);
    engine::Control& log = logButton(s);
    ASSERT_EQ(log.position(), kCollapsed);
    // Kept so that the hint can be checked as one exact addition. The same comparison after the
    // ignored second toggle shows that the hint wasn't written twice.
    const QString before = lootLog(s).text();
    n.toggle_log();
    EXPECT_FALSE(lootLog(s).scrollFollowing());
    EXPECT_EQ(lootLog(s).text(), before + "\nDouble tap close Loot Log");
    for (const char* shortcut : {"GrindButton2", "KeyButton"})
        EXPECT_FALSE(panel(s, shortcut).visible()) << shortcut;
    // A second toggle while it slides does nothing.
    s.advance(5);
    // After five frames the log is between its two positions, so this toggle matches neither and
    // the first slide runs on to the end.
    n.toggle_log();
    settle(s);
    EXPECT_EQ(log.position(), kExpanded);
    // The text and the button over it grow with the log, from a height of 125 to 950, so a double
    // tap or press works over the whole expanded area.
    EXPECT_EQ(lootLog(s).size(), QSizeF(720, 950));
    EXPECT_EQ(s.find<engine::Control>("Canvas/LogButton/ToggleButton").size(), QSizeF(720, 950));
    EXPECT_EQ(lootLog(s).text(), before + "\nDouble tap close Loot Log");

    // The toggle button presses the log button: the log collapses again.
    button(s, "Canvas/LogButton/ToggleButton").press();
    settle(s);
    EXPECT_EQ(log.position(), kCollapsed);
    EXPECT_EQ(lootLog(s).size(), QSizeF(720, 125));
    EXPECT_TRUE(lootLog(s).scrollFollowing());
    EXPECT_TRUE(panel(s, "GrindButton2").visible());

    // Held anywhere else (as the ending holds it) the log does not move.
    log.setPosition({280, 144});
    n.toggle_log();
    settle(s);
    EXPECT_EQ(log.position(), QPointF(280, 144));
}

TEST(LootLog, LeftDoubleClickTogglesIt) {
    TestScene s;
    shell::Navigation& n = nav(s);
    // Each of these two events lacks one half of the condition: a double click of another button,
    // then a single left click. Neither may start a slide.
    n._on_loot_log_gui_input({.doubleClick = true, .mouseLeft = false});
    n._on_loot_log_gui_input({.doubleClick = false, .mouseLeft = true});
    settle(s);
    EXPECT_EQ(logButton(s).position(), kCollapsed);
    n._on_loot_log_gui_input({.doubleClick = true, .mouseLeft = true});
    settle(s);
    EXPECT_EQ(logButton(s).position(), kExpanded);
}

TEST(LootLog, AnOpenerCollapsesAnExpandedLogButBuyKeysDoesNot) {
    TestScene s;
    shell::Navigation& n = nav(s);
    n.toggle_log();
    settle(s);
    // This way into the store leaves the log expanded, unlike the boss entry pressed further down,
    // and it also ends with the menu closed.
    n._on_buy_keys_button_pressed();
    settle(s);
    EXPECT_EQ(logButton(s).position(), kExpanded);
    EXPECT_EQ(n.opened, 0);
    EXPECT_EQ(panel(s, "Store").position(), kOpen);

    n.toggle_menu();
    n.BossesButton->press();
    settle(s);
    EXPECT_EQ(logButton(s).position(), kCollapsed);
    EXPECT_EQ(panel(s, "Bosses").position(), kOpen);
    // The store slides out when the bosses open, so buying keys must have gone through the
    // switcher and recorded the store as the open panel.
    EXPECT_EQ(panel(s, "Store").position(), kClosed);
}
