/*
 * Drives the exchange of Wood, Herbs or Ore, together with Mana, for Gold and checks the balances,
 * the log lines and the limits on the amount. A test sets balances directly on the game manager,
 * picks a resource and an amount, then converts; scene.advance() runs a frame where a test needs
 * captions or limits brought up to date. The Bunny's roll is scripted through the scene's random
 * source, so other users of that source are stopped first.
 */
#include "challenges/alchemy.h"
#include "challenges/monolith.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "engine/timer.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using challenges::Alchemy;
using testing_support::TestScene;

namespace {

// Keeps the town ticks and the monolith's picks, which draw on their own, out of the script.
void quiet(core::GameManager& root) {
    root.townTimer().setPaused(true);
    root.monolith().pickTimer()->stop();
}

struct AlchemyTest : ::testing::Test {
    // Must stay the first member: members are initialised in order of declaration, and the two
    // references below are taken from the scene.
    TestScene scene;
    core::GameManager& root = scene.root();
    Alchemy& alchemy = scene.find<Alchemy>("Canvas/Alchemy");

    void SetUp() override { quiet(root); }
    QString log() const { return root.lootLog().text(); }
    void pressAmount(const char* name) {
        scene.find<engine::Button>(QStringLiteral("Canvas/Alchemy/") + name).click();
    }
};

} // namespace

TEST_F(AlchemyTest, AllConvertsAsMuchAsTheScarcerOfResourceAndMana) {
    // No resource is selected first, so this also pins Wood as the starting choice. The amount is
    // min(500, 200) = 200, and each unit takes one Wood and one Mana for one Gold.
    root.Wood = 500;
    root.Mana = 200;
    pressAmount("Button");
    EXPECT_EQ(alchemy.amount(), 200);
    alchemy.AlchemyButton->click();
    EXPECT_EQ(root.Wood, 300);
    EXPECT_EQ(root.Mana, 0);
    EXPECT_EQ(root.Gold, 200);
    EXPECT_TRUE(log().endsWith("\n[color=yellow]Alchemised 200 Wood to Gold[/color]"));
}

TEST_F(AlchemyTest, AmountButtonsStayBetweenZeroAndTheMaximum) {
    root.Ore = 2500000;
    root.Mana = 3000000;
    alchemy.OreAButton->click();
    EXPECT_EQ(alchemy.Arrows->position(), QPointF(99, 340));
    pressAmount("Button11");
    pressAmount("Button4");
    EXPECT_EQ(alchemy.amount(), 1010000);
    // Two more presses would overshoot 2,500,000, so the amount stops there: the Ore balance is
    // the smaller of the two, Mana being 3,000,000.
    pressAmount("Button4");
    pressAmount("Button4");
    EXPECT_EQ(alchemy.amount(), 2500000);
    pressAmount("Button8");
    EXPECT_EQ(alchemy.amount(), 0);
    scene.advance();
    EXPECT_EQ(alchemy.Suffix->text(), "Ore & Mana");
}

TEST_F(AlchemyTest, BunnySparesHalfTheManaOnASuccessfulRoll) {
    struct Case {
        // Pointers to members let one loop body serve all three resources: select names the
        // handler that picks the resource, resource names the balance it spends.
        void (Alchemy::*select)();
        qint64 core::GameState::*resource;
        qint64 petFilter;
        bool line;
    };
    const Case cases[] = {
        {&Alchemy::_on_herb_a_button_pressed, &core::GameState::Herbs, 1, true},
        // Wood and herbs write the Bunny's line whatever the filter; ore only under it.
        {&Alchemy::_on_wood_a_button_pressed, &core::GameState::Wood, 0, true},
        {&Alchemy::_on_ore_a_button_pressed, &core::GameState::Ore, 0, false},
        {&Alchemy::_on_ore_a_button_pressed, &core::GameState::Ore, 1, true},
    };
    for (const Case& c : cases) {
        // Each case gets its own scene, so no balance, log line or scripted roll carries over from
        // the case before.
        TestScene s;
        quiet(s.root());
        core::GameManager& r = s.root();
        Alchemy& a = s.find<Alchemy>("Canvas/Alchemy");
        r.ActivePet = "Bunny";
        r.lootLogFiltering().PetActivation = c.petFilter;
        // An odd amount shows the rounding: converting 201 costs 201 / 2 = 100 Mana, rounded down,
        // so 500 becomes 400, while the Gold gained is still the full 201.
        r.*c.resource = 201;
        r.Mana = 500;
        (a.*c.select)();
        a._on_button_pressed();
        s.rng().expect(0, 99, 15); // at most 1.5 x 10
        a._on_alchemy_button_pressed();
        EXPECT_EQ(r.*c.resource, 0);
        EXPECT_EQ(r.Mana, 400);
        EXPECT_EQ(r.Gold, 201);
        EXPECT_EQ(r.lootLog().text().contains("\n[color=white]Bunny saved your mana!"), c.line)
            << a.Selected.toStdString() << " filter " << c.petFilter;
        s.rng().expectAllUsed();
    }
}

TEST_F(AlchemyTest, NothingToConvertStillRollsForTheBunny) {
    root.ActivePet = "Bunny";
    root.Wood = 100;
    pressAmount("Button");
    EXPECT_EQ(alchemy.amount(), 0);
    // With no Mana the amount is min(100, 0) = 0, yet the press still draws one number. A script
    // of rolls has to count such presses, or later draws would be out of step.
    scene.rng().expect(0, 99, 0);
    alchemy.AlchemyButton->click();
    EXPECT_EQ(root.Wood, 100);
    EXPECT_EQ(root.Gold, 0);
    EXPECT_FALSE(log().contains("Alchemised"));
    scene.rng().expectAllUsed();
}

TEST_F(AlchemyTest, ALowerMaximumPullsTheAmountDown) {
    root.Wood = 1000;
    root.Ore = 50;
    root.Mana = 900;
    // With Wood selected the limit is min(1000, 900) = 900, so 800 can be entered after this
    // frame. Switching to Ore lowers the limit to min(50, 900) = 50, and the next frame brings the
    // amount down to it.
    scene.advance();
    alchemy.SpinBox->setValue(800);
    alchemy.OreAButton->click();
    scene.advance();
    EXPECT_EQ(alchemy.amount(), 50);
}

TEST_F(AlchemyTest, TwoPressesInOneFrameSpendNoMoreThanThereIs) {
    root.Herbs = 300;
    root.Mana = 200;
    alchemy.HerbAButton->click();
    pressAmount("Button");
    alchemy.AlchemyButton->click();
    // No frame runs between the presses, so the first one's spending must count at once: it uses
    // 200 Mana and leaves 0, and the second then converts nothing and logs nothing.
    alchemy.AlchemyButton->click();
    EXPECT_EQ(root.Mana, 0);
    EXPECT_EQ(root.Herbs, 100);
    EXPECT_EQ(root.Gold, 200);
    EXPECT_EQ(log().count("Alchemised"), 1);
}

TEST_F(AlchemyTest, CaptionsRepeatTheMainScreensTexts) {
    root.Wood = 123456;
    root.Gold = 42;
    scene.advance();
    EXPECT_EQ(alchemy.WoodLabel->text(),
              "[center][font_size=40]" +
                  scene.find<engine::RichLabel>("Canvas/CharacterStats/Wood").text());
    // The short form cuts digits off instead of rounding: 123456 shows as 123.4k, where rounding
    // would give 123.5k.
    EXPECT_TRUE(alchemy.WoodLabel->text().contains("123.4k"));
    EXPECT_TRUE(alchemy.GoldLabel->text().startsWith("[center][font_size=30]"));
}
