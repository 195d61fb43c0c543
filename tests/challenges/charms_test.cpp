/*
 * Trades ten regular charms for one mega charm along each route the panel offers: the row buttons,
 * the quiet buttons and the convert-all run that repeats on a timer. A scripted random source
 * feeds the Krampus roll, so each test queues its draws before the press that uses them, and a
 * route that rolls too rarely leaves a draw over. The charm counts live on the game manager and
 * the panel mirrors them, which is why several tests compare both sides. The last tests cover the
 * menu entry and the window that lists the bonuses.
 */
#include "challenges/charms.h"
#include "challenges/monolith.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "engine/timer.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using challenges::Charms;
using testing_support::TestScene;

namespace {

// Keeps the town ticks and the monolith's picks, which draw on their own, out of the script.
void quiet(core::GameManager& root) {
    root.townTimer().setPaused(true);
    root.monolith().pickTimer()->stop();
}

// The members are initialised in the order they are declared, so scene must stay first: root and
// charms are references into it.
struct CharmsTest : ::testing::Test {
    TestScene scene;
    core::GameManager& root = scene.root();
    Charms& charms = scene.find<Charms>("Canvas/Charms");

    // Runs before a test advances any frame, so the timers are silenced before their first draw
    // can fall due.
    void SetUp() override { quiet(root); }
    QString log() const { return root.lootLog().text(); }
    engine::Button& convert(Charms::Kind kind) const { return *charms.row(kind).convert; }
    // The Krampus roll: a draw from 0 to 99; with the start's steed it succeeds up to 15.
    void krampusDraw(qint64 value) { scene.rng().expect(0, 99, value); }
};

} // namespace

TEST_F(CharmsTest, ConvertButtonsNeedTenCharms) {
    root.GoldCharms = 9;
    root.ManaCharms = 10;
    root.MOreCharms = 4;
    // Called by hand because writing the counts does not refresh the rows. Gold at 9 and mana at
    // 10 sit on either side of the price of ten.
    charms.CalibrateButtons();
    EXPECT_TRUE(convert(Charms::Gold).disabled());
    EXPECT_EQ(convert(Charms::Gold).text(), "Not\nEnough\nCharms");
    EXPECT_FALSE(charms.row(Charms::Gold).icon->visible());
    EXPECT_FALSE(convert(Charms::Mana).disabled());
    EXPECT_EQ(convert(Charms::Mana).text(), "Convert");
    EXPECT_TRUE(charms.row(Charms::Mana).icon->visible());
    EXPECT_EQ(charms.row(Charms::Gold).count->text(), "9");
    EXPECT_EQ(charms.row(Charms::Ore).megaCount->text(), "4");
}

TEST_F(CharmsTest, SingleConversionsSpendTenEachAndStopBelowTen) {
    // The count goes 25, 15, 5, and the third press finds too few. A draw of 99 never saves the
    // charms, so two presses spend and each gives one mega charm.
    root.WoodCharms = 25;
    krampusDraw(99);
    krampusDraw(99);
    krampusDraw(99); // the roll is made even when nothing can convert
    for (int i = 0; i < 3; ++i)
        charms._on_wood_convert_button_pressed();
    EXPECT_EQ(root.WoodCharms, 5);
    EXPECT_EQ(root.MWoodCharms, 2);
    EXPECT_TRUE(convert(Charms::Wood).disabled());
    EXPECT_EQ(charms.row(Charms::Wood).megaCount->text(), "2");
    scene.rng().expectAllUsed();
}

TEST_F(CharmsTest, KrampusKeepsTheCharmsOnlyOnASuccessfulRoll) {
    struct Case {
        const char* pet;
        qint64 draw;
        qint64 regularLeft;
        bool line;
    };
    // 15 is the last draw that saves and 16 the first that does not, so 16 of the 100 values
    // succeed. Bunny gets the best draw, 0, to show that the roll is still made with another pet
    // but has no effect.
    const Case cases[] = {
        {"Krampus", 15, 10, true},
        {"Krampus", 16, 0, false},
        {"Bunny", 0, 0, false},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps charms, pet and log text from leaking into the next one;
        // the fixture's own scene stays idle here.
        TestScene s;
        quiet(s.root());
        Charms& ch = s.find<Charms>("Canvas/Charms");
        s.root().ActivePet = c.pet;
        s.root().OreCharms = 10;
        s.rng().expect(0, 99, c.draw);
        ch._on_ore_convert_button_pressed();
        EXPECT_EQ(s.root().OreCharms, c.regularLeft) << c.pet << " " << c.draw;
        // The mega charm is granted whether or not the roll succeeds: Krampus changes only what is
        // spent.
        EXPECT_EQ(s.root().MOreCharms, 1);
        EXPECT_EQ(s.root().lootLog().text().endsWith("\nKrampus saved your charms"), c.line);
    }
}

TEST_F(CharmsTest, QuietConversionRollsOnlyWithKrampusAndLeavesTheButtons) {
    root.GoldCharms = 10;
    charms.CalibrateButtons();
    scene.find<engine::Button>("Canvas/Charms/Button").click(); // no draw queued: none made
    EXPECT_EQ(root.GoldCharms, 0);
    EXPECT_EQ(root.MGoldCharms, 1);
    // The row button still looks usable although no gold is left. Only CalibrateButtons brings it
    // up to date, and the quiet route does not call it.
    EXPECT_FALSE(convert(Charms::Gold).disabled()); // not refreshed
    // The counters follow what the player holds.
    EXPECT_EQ(scene.find<engine::Label>("Canvas/Charms/GoldCharms").text(), "0");
    EXPECT_EQ(scene.find<engine::Label>("Canvas/Charms/MGoldCharms").text(), "1");

    root.ActivePet = "Krampus";
    root.HerbCharms = 10;
    // A draw of 3 is within the saving range, so the ten herb charms stay while the mega charm is
    // still added.
    krampusDraw(3);
    scene.find<engine::Button>("Canvas/Charms/HerbButton").click();
    EXPECT_EQ(root.HerbCharms, 10);
    EXPECT_EQ(root.MHerbCharms, 1);
    scene.rng().expectAllUsed();
}

TEST_F(CharmsTest, ConvertAllStepsUntilNothingConverts) {
    root.GoldCharms = 30;
    root.WoodCharms = 10;
    // One draw is made per step, not per kind of charm. Gold goes 30, 20, 10, 0 in three steps,
    // wood converts in the first only, and the fourth step finds nothing and ends the run.
    for (int i = 0; i < 4; ++i)
        krampusDraw(99);
    charms.CharmInfoButton->click();
    // The button is locked for the whole run, so a second press cannot start another run on top of
    // it.
    EXPECT_TRUE(charms.CharmInfoButton->disabled());
    EXPECT_TRUE(convert(Charms::Herb).disabled());
    scene.advance(7); // the first step
    EXPECT_EQ(root.MGoldCharms, 1);
    EXPECT_EQ(root.MWoodCharms, 1);
    EXPECT_TRUE(charms.CharmInfoButton->disabled());
    // Thirty frames are ample for the three steps left, including the empty last one that stops
    // the timer and unlocks the button.
    scene.advance(30);
    EXPECT_EQ(root.GoldCharms, 0);
    EXPECT_EQ(root.MGoldCharms, 3);
    EXPECT_EQ(root.WoodCharms, 0);
    EXPECT_EQ(root.MWoodCharms, 1);
    EXPECT_FALSE(charms.CharmInfoButton->disabled());
    EXPECT_FALSE(charms.ConvertAllButtonTimer->running());
    scene.rng().expectAllUsed();
}

TEST_F(CharmsTest, ConvertAllWithKrampusConvertsWithoutSpendingAndSaysSoOncePerStep) {
    root.ActivePet = "Krampus";
    root.GoldCharms = 10;
    root.ManaCharms = 10;
    // Step one gives a gold and a mana mega charm and keeps all twenty regular ones; step two
    // gives the same again and spends them. That makes two of each. The log gets one line for step
    // one, though two kinds were saved, and the lucky draw of the empty third step adds none.
    krampusDraw(0);  // saved: both convert for free
    krampusDraw(50); // spent
    krampusDraw(0);  // nothing left: no line
    charms._on_charm_info_button_pressed();
    scene.advance(30);
    EXPECT_EQ(root.MGoldCharms, 2);
    EXPECT_EQ(root.MManaCharms, 2);
    EXPECT_EQ(root.GoldCharms, 0);
    EXPECT_EQ(root.ManaCharms, 0);
    EXPECT_EQ(log().count("Krampus saved your charms"), 1);
    EXPECT_FALSE(charms.CharmInfoButton->disabled());
    scene.rng().expectAllUsed();
}

TEST_F(CharmsTest, MenuEntryOpensWithAnyCharmButTheManaOnes) {
    auto& entry = scene.find<engine::Button>("Canvas/Navigation/VboxLeft2/CharmButton");
    root.ManaCharms = 40;
    root.MManaCharms = 2;
    scene.advance();
    EXPECT_TRUE(entry.disabled());
    EXPECT_EQ(entry.text(), "???");
    // One mega charm of another kind is enough to open the entry; 40 mana charms and 2 mega ones
    // were not.
    root.MWoodCharms = 1;
    scene.advance();
    EXPECT_FALSE(entry.disabled());
    EXPECT_EQ(entry.text(), "Charms");
}

TEST_F(CharmsTest, OpeningFromTheMenuRefreshesTheButtons) {
    scene.advance();
    // The charms arrive after the last frame and none runs before the checks, so the new count and
    // the enabled button can only come from opening the panel.
    root.GoldCharms = 12;
    scene.find<engine::Button>("Canvas/Navigation/VboxLeft2/CharmButton").press();
    EXPECT_FALSE(convert(Charms::Gold).disabled());
    EXPECT_EQ(charms.row(Charms::Gold).count->text(), "12");
}

TEST_F(CharmsTest, InfoWindowStatesEveryBonus) {
    root.GoldCharms = 3;
    root.MGoldCharms = 2;
    root.WoodCharms = 1;
    root.MWoodCharms = 7;
    root.ManaCharms = 4;
    root.MManaCharms = 3;
    charms.CharmInfoButton2->click();
    EXPECT_TRUE(charms.CharmInfo->visible());
    // The amounts grow in step with the counts. Three gold charms give 3 x 10 = 30, and two mega
    // ones give 2 x 10% and 2 x 100. Seven mega wood charms give 7 x 1%. Four mana charms give 4 x
    // 2 = 8, and three mega ones 3 x 0.2% = 0.6%.
    EXPECT_EQ(charms.GoldInfo->text(),
              "[center]Gold gained from [color=yellow]Merchant Charms[/color]:\n[color=gold]+30"
              "[/color]\n\n[center]Gold gained from [color=yellow]Mega Merchant Charms[/color]:\n"
              "[color=gold]+20% and +200[/color]");
    EXPECT_EQ(charms.WoodInfo->text(),
              "[center]Wood gained from [color=peru]Forester Charms[/color]:\n[color=brown]+10"
              "[/color]\n\n[center]Wood gained from [color=peru]Mega Forester Charms[/color]:\n"
              "[color=brown]+7%[/color]");
    EXPECT_EQ(charms.ManaInfo->text(),
              "[center]Mana gained from [color=orchid]Magus Charms[/color]:\n"
              "[color=mediumpurple]+8[/color]\n\n[center]Mana gained from [color=orchid]Mega "
              "Magus Charms[/color]:\n[color=mediumpurple]+0.6%[/color]");
    // With no mega ore charms the line is still written, as +0%, and not left out.
    EXPECT_TRUE(charms.OreInfo->text().contains("[color=gray]Mega Mineral Charms[/color]:\n"
                                                "[color=darkgray]+0%[/color]"));
    charms.CharmInfoGoAway->click();
    EXPECT_FALSE(charms.CharmInfo->visible());
}
