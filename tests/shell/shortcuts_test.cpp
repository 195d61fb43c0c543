/*
 * Drives the shell's two quick ways to a panel, the keyboard handler and the on-screen shortcut
 * buttons, and checks where they leave the navigation. Both end in the same state: OpenMenu points
 * at the panel, the panel rests at its open position and the menu's opened flag is 0. Keys count
 * only after the start-up delay, so key tests call keysReady first. Panels slide, so positions are
 * read only after settle has run enough frames. Timed behaviour is stepped through the scene's
 * loop rather than by waiting.
 */
#include "challenges/bosses.h"
#include "engine/tab_container.h"
#include "shell/shortcuts.h"
#include "shell_scene.h"

#include <gtest/gtest.h>

using namespace shell_test;

namespace {
const QPointF kOpen{0, 180};
// Where a panel rests after being sent out. One that has not been opened yet may stand elsewhere,
// as the Map does at (1174, 188).
const QPointF kClosed{782, 180};

shell::KeyHandler& keys(TestScene& s) {
    return s.find<shell::KeyHandler>("KeyHandler");
}
shell::ShortcutButtons& shortcuts(TestScene& s) {
    return s.find<shell::ShortcutButtons>("Canvas/ShortcutButtons");
}
// Past the start-up delay, so that keys count.
void keysReady(TestScene& s) {
    s.loop().advanceSeconds(shell::KeyHandler::kStartUpSeconds);
    // An ASSERT leaves only this helper: on failure the calling test carries on, and its own
    // checks then run with the keys not ready.
    ASSERT_EQ(keys(s).Setup, 1);
}
// Drops the handler's answer, so tests that care whether a key was taken call keyDown themselves.
void press(TestScene& s, int key) {
    keys(s).keyDown(key);
    settle(s);
}
} // namespace

TEST(Keys, EachEntryKeyOpensItsPanelAndLeavesTheMenuClosed) {
    struct Case {
        int key;
        const char* panel;
    };
    // None of these entries can be locked.
    const Case cases[] = {{Qt::Key_M, "Map"},   {Qt::Key_B, "Bosses"},  {Qt::Key_T, "Town"},
                          {Qt::Key_S, "Store"}, {Qt::Key_R, "Rituals"}, {Qt::Key_W, "TheWheel"},
                          {Qt::Key_Q, "Quests"}};
    // One scene serves all the keys, so each key after the first also has to replace the panel
    // opened by the one before it.
    TestScene s;
    keysReady(s);
    for (const Case& c : cases) {
        press(s, c.key);
        EXPECT_EQ(nav(s).OpenMenu, &panel(s, c.panel)) << c.panel;
        EXPECT_EQ(panel(s, c.panel).position(), kOpen) << c.panel;
        EXPECT_EQ(nav(s).opened, 0) << c.panel;
        EXPECT_TRUE(nav(s).MenuButton->visible()) << c.panel;
    }
    // Any other key does nothing.
    EXPECT_FALSE(keys(s).keyDown(Qt::Key_X));
    // Quests was the last case in the table, so it must still be the open panel after the ignored
    // key.
    EXPECT_EQ(nav(s).OpenMenu, &panel(s, "Quests"));
}

TEST(Keys, LockableEntriesOpenOnlyOnceUnlocked) {
    TestScene s;
    keysReady(s);
    press(s, Qt::Key_A);
    EXPECT_EQ(nav(s).OpenMenu, nullptr);
    EXPECT_EQ(nav(s).AlchemyButton->text(), "???");
    // The lock changes only when the menu flips: until then the key still finds it locked.
    setAllSlots(s, 64);
    press(s, Qt::Key_A);
    EXPECT_EQ(nav(s).OpenMenu, nullptr);
    // Two flips: the menu's refresh unlocks the entry, and opened goes 0, 1, 0, so the key is then
    // tried with the menu closed as before.
    nav(s).toggle_menu();
    nav(s).toggle_menu();
    press(s, Qt::Key_A);
    EXPECT_EQ(nav(s).OpenMenu, &panel(s, "Alchemy"));
    EXPECT_EQ(nav(s).opened, 0);
}

TEST(Keys, NothingBeforeTheStartUpDelayNorOnAndroid) {
    TestScene early;
    // Half the delay, so the handler is not set up yet and refuses both a panel key and the menu
    // key.
    early.loop().advanceSeconds(shell::KeyHandler::kStartUpSeconds / 2);
    EXPECT_FALSE(keys(early).keyDown(Qt::Key_M));
    EXPECT_FALSE(keys(early).keyDown(Qt::Key_Space));
    EXPECT_EQ(nav(early).OpenMenu, nullptr);
    EXPECT_EQ(nav(early).opened, 0);

    TestScene phone;
    phone.platform().os = "Android";
    // The delay does pass on this platform and Setup does reach 1, so the refusal below comes from
    // the platform and not from the wait.
    keysReady(phone);
    EXPECT_FALSE(keys(phone).keyDown(Qt::Key_M));
    EXPECT_EQ(nav(phone).OpenMenu, nullptr);
}

TEST(Keys, SpaceFlipsTheMenuAndEscapeSendsEveryPanelOut) {
    TestScene s;
    keysReady(s);
    press(s, Qt::Key_Space);
    EXPECT_EQ(nav(s).opened, 1);
    press(s, Qt::Key_Space);
    EXPECT_EQ(nav(s).opened, 0);

    press(s, Qt::Key_S);
    // The Store has settled open by now, so its closed position afterwards is the result of
    // Escape.
    press(s, Qt::Key_Escape);
    EXPECT_EQ(panel(s, "Store").position(), kClosed);
    EXPECT_EQ(nav(s).opened, 0);
    EXPECT_TRUE(nav(s).MenuButton->visible());
}

TEST(Keys, HoldingAKeyReopensThePanelWhichStaysOpen) {
    TestScene s;
    keysReady(s);
    for (int repeat = 0; repeat < 5; ++repeat) {
        keys(s).keyDown(Qt::Key_M);
        // Two frames between repeats, against the 12 that settle allows for a slide, so the later
        // presses arrive without waiting for the panel to settle.
        s.advance(2);
    }
    settle(s);
    EXPECT_EQ(panel(s, "Map").position(), kOpen);
    EXPECT_EQ(nav(s).opened, 0);
}

TEST(ShortcutButtons, EachOpensItsEntrysPanelWithTheMenuClosed) {
    struct Case {
        const char* button;
        const char* panel;
    };
    const Case cases[] = {
        {"TownButton", "Town"}, {"GoldButton", "Store"},   {"RitualButton", "Rituals"},
        {"PetButton", "Pets"},  {"SteedButton", "Steeds"}, {"MapDungeonButton", "Map"},
        {"KeyButton", "Store"}, {"BossButton", "Bosses"},  {"CrucibleButtonMS", "Crucible"}};
    for (const Case& c : cases) {
        // A fresh scene for each case: GoldButton and KeyButton both lead to the Store, and in a
        // shared scene a dead button could pass on a panel opened earlier.
        TestScene s;
        // Open already, to show the shortcut closes it rather than flipping it.
        nav(s).toggle_menu();
        // press() acts on the button directly, so the key, boss and crucible buttons are tried
        // here without setting up the conditions that make them show.
        button(s, QStringLiteral("Canvas/") + c.button).press();
        settle(s);
        EXPECT_EQ(nav(s).OpenMenu, &panel(s, c.panel)) << c.button;
        EXPECT_EQ(panel(s, c.panel).position(), kOpen) << c.button;
        EXPECT_EQ(nav(s).opened, 0) << c.button;
    }
}

TEST(ShortcutButtons, GatheringOneTapOpensTheMapOnItsGatheringTabAfterTheWindow) {
    TestScene s;
    engine::Button& gathering = button(s, "Canvas/GatheringButton");
    // The first tap only starts listening for a second one; nothing opens until the double-tap
    // window has run out.
    gathering.click();
    EXPECT_EQ(shortcuts(s).RitualListening, 1);
    s.loop().advanceSeconds(shell::ShortcutButtons::kDoubleTapSeconds / 2);
    EXPECT_EQ(nav(s).OpenMenu, nullptr);
    // Brings the total to one and a half windows, past the point where the lone tap is settled as
    // a single one.
    s.loop().advanceSeconds(shell::ShortcutButtons::kDoubleTapSeconds);
    settle(s);
    EXPECT_EQ(nav(s).OpenMenu, &panel(s, "Map"));
    // Tabs are counted from 0, so this is the third.
    EXPECT_EQ(s.find<engine::TabContainer>("Canvas/Map/LocationContainer").currentTab(), 2);
    EXPECT_EQ(shortcuts(s).RitualListening, 0);
    EXPECT_EQ(nav(s).opened, 0);
}

TEST(ShortcutButtons, GatheringSecondTapOpensTheRitualsAndNotTheMap) {
    TestScene s;
    engine::Button& gathering = button(s, "Canvas/GatheringButton");
    gathering.click();
    // Three frames keep the second tap inside the double-tap window.
    s.advance(3);
    gathering.click();
    EXPECT_EQ(shortcuts(s).RitualListening, 0);
    // Runs well past the window, so a first tap still waiting to open the Map would have done so
    // by now.
    s.loop().advanceSeconds(2 * shell::ShortcutButtons::kDoubleTapSeconds);
    EXPECT_EQ(nav(s).OpenMenu, &panel(s, "Rituals"));
    // The Map's untouched starting place, which is neither kOpen nor kClosed: it has not been slid
    // in or sent out.
    EXPECT_EQ(panel(s, "Map").position(), QPointF(1174, 188));
    EXPECT_EQ(nav(s).opened, 0);
}

TEST(ShortcutButtons, KeyBossAndCrucibleShowOnlyWithSomethingToOpenAndTheLogCollapsed) {
    TestScene s;
    engine::Control& keyButton = panel(s, "KeyButton");
    engine::Control& boss = panel(s, "BossButton");
    engine::Control& crucible = panel(s, "CrucibleButtonMS");
    s.advance();
    EXPECT_FALSE(keyButton.visible());
    EXPECT_FALSE(boss.visible());
    EXPECT_FALSE(crucible.visible());

    // Into a dungeon, a boss on its way, the crucible reached: each shows within a frame.
    s.root().TowerKeys = 1;
    setAllSlots(s, 16777216);
    nav(s).opened = 1;
    nav(s).MapButton->press();
    // Entering the tower is what puts the player in a dungeon, which the key button depends on;
    // leaving for the Hills below hides it again.
    button(s, "Canvas/Map/LocationContainer/High Tier/TowerMapButton").press();
    s.root().bosses().Spawning = 1;
    s.advance();
    EXPECT_TRUE(keyButton.visible());
    EXPECT_TRUE(boss.visible());
    EXPECT_TRUE(crucible.visible());

    // An expanded log hides all three whatever else holds.
    nav(s).toggle_log();
    // The log's change takes more than one frame to finish, so this settles instead of advancing
    // once.
    settle(s);
    EXPECT_FALSE(keyButton.visible());
    EXPECT_FALSE(boss.visible());
    EXPECT_FALSE(crucible.visible());
    nav(s).toggle_log();
    settle(s);
    EXPECT_TRUE(keyButton.visible());

    // Out of the dungeon, the key button goes.
    button(s, "Canvas/Map/LocationContainer/Low Tier/HillsButton").press();
    s.advance();
    EXPECT_FALSE(keyButton.visible());
    // Withdrawn separately from the dungeon, so each button is seen to go with its own condition.
    s.root().bosses().Spawning = 0;
    s.advance();
    EXPECT_FALSE(boss.visible());
}
