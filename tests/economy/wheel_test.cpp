// Spins of the prize wheel: the odds of both columns, the payouts, the animations, the
// Goblin's doubling and the mega-charm trade.
#include "challenges/crucible.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "core/notification.h"
#include "economy/wheel_animation.h"
#include "shell/settings.h"
#include "wheel_scene.h"

#include <gtest/gtest.h>

using testing_support::sceneIn;
using testing_support::TestScene;

namespace {

// January starts on the regular wheel, and tests that need another one set Event themselves. root
// and wheel refer into scene, which therefore comes first.
struct WheelTest : ::testing::Test {
    std::unique_ptr<TestScene> scene = sceneIn("2025", "January");
    core::GameManager& root = scene->root();
    economy::TheWheel& wheel = root.theWheel();

    // Frames draw for the rest of the game too; those draws come from a seeded source.
    WheelTest() { scene->rng().fallBackTo(7); }

    QString log() const { return root.lootLog().text(); }
    QString callout() const { return wheel.RewardText->text(); }
    QString notification() const { return root.notification().Text->text(); }
    // One spin with animations off and the spin roll `roll`.
    void spinAtOnce(qint64 roll) {
        // The helper hands out the token it spends, so the count is the same afterwards, and
        // animations stay off for the rest of the test. It scripts only the roll: with the Goblin
        // active another draw comes first, so those tests script their spins themselves.
        wheel.PlayWheelAnim->setChecked(false);
        wheel.WheelToken += 1;
        scene->rng().expect(0, 999, roll);
        wheel.Button->click();
    }
};

} // namespace

TEST_F(WheelTest, TheRollPicksThePrizeFromTheSelectedWheelsColumn) {
    struct Case {
        const char* event;
        qint64 roll;
        const char* callout;
    };
    // Most cases sit on the edge of a band. On the regular wheel 0 is the pet, 1 to 3 the title
    // and 4 to 50 the town cut; then gold starts at 51, mana at 241, wood at 431, herbs at 621 and
    // ore at 811. A seasonal wheel gives the pet on 0 and 1, the title on 2 to 10 and the town cut
    // from 11.
    const Case cases[] = {
        {"None", 0, "[center][font_size=40]Goblin\nPet"},
        {"None", 1, "[center][font_size=40][color=lawngreen]The Dizzy[/color]\nTitle"},
        {"None", 3, "[center][font_size=40][color=lawngreen]The Dizzy[/color]\nTitle"},
        {"None", 4, "[center][font_size=40]5% Town Cost\nReduction"},
        {"None", 50, "[center][font_size=40]5% Town Cost\nReduction"},
        {"None", 51, "[center][font_size=40]5000\nGold"},
        {"None", 240, "[center][font_size=40]5000\nGold"},
        {"None", 241, "[center][font_size=40]5000\nMana"},
        {"None", 431, "[center][font_size=40]5000\nWood"},
        {"None", 621, "[center][font_size=40]5000\nHerbs"},
        {"None", 810, "[center][font_size=40]5000\nHerbs"},
        {"None", 811, "[center][font_size=40]5000\nOre"},
        {"None", 999, "[center][font_size=40]5000\nOre"},
        {"Christmas", 1, "[center][font_size=40]Krampus\nPet"},
        {"Christmas", 2, "[center][font_size=40][color=gold]The Festive[/color]\nTitle"},
        {"Halloween", 10, "[center][font_size=40][color=gold]The Spooky[/color]\nTitle"},
        {"Easter", 11, "[center][font_size=40]5% Town Cost\nReduction"},
        {"Pride", 999, "[center][font_size=40]5000\nOre"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + std::to_string(c.roll));
        // A new scene for each case keeps an earlier prize from changing a later one; an owned
        // pet, for example, is sold.
        auto fresh = sceneIn("2025", "January");
        economy::TheWheel& w = fresh->root().theWheel();
        w.seasonal().Event = c.event;
        w.PlayWheelAnim->setChecked(false);
        w.WheelToken = 1;
        fresh->rng().expect(0, 999, c.roll);
        w.Button->click();
        EXPECT_EQ(w.RewardText->text(), c.callout);
        EXPECT_TRUE(w.RewardCallout->visible());
        fresh->rng().expectAllUsed();
    }
}

TEST_F(WheelTest, ASpinWithoutATokenDoesNothing) {
    wheel.WheelToken = 0;
    wheel.Button->click(); // any draw would fail the scripted source
    EXPECT_EQ(wheel.Button->text(), "Spin!");
    EXPECT_FALSE(wheel.Button->disabled());
    EXPECT_FALSE(wheel.RewardCallout->visible());
    EXPECT_EQ(root.Gold, 0);
}

TEST_F(WheelTest, ResourcePrizesPayFiveHundredPowerAndLogWhateverTheFilters) {
    struct Case {
        qint64 roll;
        qint64 core::GameState::*resource;
        const char* line;
        QColor tint;
    };
    const Case cases[] = {
        {51, &core::GameState::Gold, "\nGained [color=yellow]5000[/color] Gold from The Wheel",
         QColor::fromRgbF(1, 1, 0, 0.75)},
        {300, &core::GameState::Mana, "\nGained [color=pink]5000[/color] Mana from The Wheel",
         QColor::fromRgbF(0, 0, 1, 0.75)},
        {500, &core::GameState::Wood, "\nGained [color=brown]5000[/color] Wood from The Wheel",
         QColor::fromRgbF(0.4, 0.2, 0, 0.75)},
        {700, &core::GameState::Herbs, "\nGained [color=green]5000[/color] Herbs from The Wheel",
         QColor::fromRgbF(0, 1, 0, 0.75)},
        {900, &core::GameState::Ore, "\nGained [color=lightgray]5000[/color] Ore from The Wheel",
         QColor::fromRgbF(0.5, 0.5, 0.5, 0.75)},
    };
    // Every filter off: the wheel's resource lines are written all the same.
    root.lootLogFiltering().GainTitle = 0;
    root.lootLogFiltering().PetActivation = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The prize is 500 times Power, so the expected 5000 and the log lines hold only while
        // Power is 10.
        ASSERT_EQ(root.Power, 10);
        const qint64 before = root.*c.resource;
        spinAtOnce(c.roll);
        EXPECT_EQ(root.*c.resource - before, 5000);
        EXPECT_TRUE(log().endsWith(c.line));
        EXPECT_EQ(wheel.RewardCallout->modulate(), c.tint);
    }
}

TEST_F(WheelTest, WithAnimationsOffTheLastTokenSpinsAndThePrizeComesWithinThePress) {
    wheel.PlayWheelAnim->setChecked(false);
    wheel.WheelToken = 1;
    scene->rng().expect(0, 999, 100);
    wheel.Button->click();
    // Spending the token, rolling, paying and resetting the button all happen inside the click,
    // which is why no frame is advanced here.
    EXPECT_EQ(wheel.WheelToken, 0);
    EXPECT_EQ(wheel.TokenCallout->text(), "Wheel Tokens: 0");
    EXPECT_EQ(root.Gold, 5000);
    EXPECT_EQ(wheel.Button->text(), "Spin!");
    EXPECT_FALSE(wheel.Button->disabled());
    EXPECT_FALSE(wheel.AnimationPlayer->playing());
}

TEST_F(WheelTest, AnAnimatedSpinPaysWhenItsAnimationEndsWithTheSegmentUnderThePointer) {
    wheel.WheelToken = 2;
    // 700 lies in the herbs band of 621 to 810. The roll is taken at the press, and the token is
    // spent there too, while the payment waits for the animation.
    scene->rng().expect(0, 999, 700);
    wheel.Button->click();
    EXPECT_EQ(wheel.Button->text(), "Good Luck!");
    EXPECT_TRUE(wheel.Button->disabled());
    EXPECT_EQ(wheel.AnimationPlayer->current(), "WinHerbs");
    EXPECT_EQ(wheel.TokenCallout->text(), "Wheel Tokens: 1");

    // The wheel turns on every frame until the animation's last one.
    const double start = wheel.AnimationPlayer->angle();
    scene->advance(1);
    EXPECT_NE(wheel.AnimationPlayer->angle(), start);
    // With the frame above this makes kSpinFrames - 1, one short of the end, so herbs must still
    // be 0; the next frame pays.
    scene->advance(economy::WheelAnimation::kSpinFrames - 2);
    EXPECT_EQ(root.Herbs, 0);
    EXPECT_TRUE(wheel.Button->disabled());
    scene->advance(1);
    EXPECT_EQ(root.Herbs, 5000);
    EXPECT_EQ(wheel.Button->text(), "Spin!");
    EXPECT_FALSE(wheel.Button->disabled());
    EXPECT_EQ(wheel.AnimationPlayer->angle(), economy::WheelAnimation::angleOf("Herbs"));

    // A second spin starts from where the first stopped and hides the first prize.
    scene->rng().expect(0, 999, 0);
    wheel.Button->click();
    EXPECT_FALSE(wheel.RewardCallout->visible());
    scene->advance(economy::WheelAnimation::kSpinFrames);
    EXPECT_EQ(root.Goblin, 1);
    EXPECT_EQ(wheel.AnimationPlayer->angle(), economy::WheelAnimation::angleOf("Pet"));
    scene->rng().expectAllUsed();
}

TEST_F(WheelTest, GoldDrawsItsAnimationAndTheBaitLingersOnThePetBeforeGold) {
    wheel.WheelToken = 2;
    // The roll comes first, and gold then takes a second draw from 0 to 5 for its animation: here
    // 3 gives the plain one, and further down 0 gives the bait.
    scene->rng().expect(0, 999, 51).expect(0, 5, 3);
    wheel.Button->click();
    EXPECT_EQ(wheel.AnimationPlayer->current(), "WinGold");
    scene->advance(economy::WheelAnimation::kSpinFrames);
    EXPECT_EQ(root.Gold, 5000);

    scene->rng().expect(0, 999, 51).expect(0, 5, 0);
    wheel.Button->click();
    EXPECT_EQ(wheel.AnimationPlayer->current(), "WinGoldPetBait");
    // The bait first stops on the pet as if it had been won, then holds and creeps on to gold. The
    // + 1 here and the - 1 below cancel out, so the gold is checked after kSpinFrames +
    // kBaitHoldFrames + kBaitCreepFrames frames.
    scene->advance(economy::WheelAnimation::kSpinFrames + 1);
    EXPECT_EQ(wheel.AnimationPlayer->angle(), economy::WheelAnimation::angleOf("Pet"));
    scene->advance(economy::WheelAnimation::kBaitHoldFrames +
                   economy::WheelAnimation::kBaitCreepFrames - 1);
    EXPECT_EQ(root.Gold, 10000);
    EXPECT_EQ(root.Goblin, 0);
    EXPECT_EQ(wheel.AnimationPlayer->angle(), economy::WheelAnimation::angleOf("Gold"));
    scene->rng().expectAllUsed();
}

TEST_F(WheelTest, TheGoblinDoublesResourcePrizesOnlyBelowTwoAndAHalfTimesTheSteedFactor) {
    // With this pet active a draw from 0 to 99 comes before the roll. The limit itself doesn't
    // double: 25 pays 5000, while 24 pays 10000 and brings the mana to 15000.
    root.ActivePet = "Goblin";
    wheel.PlayWheelAnim->setChecked(false);
    wheel.WheelToken = 4;
    // 25 is not below 2.5 x 10: no doubling.
    scene->rng().expect(0, 99, 25).expect(0, 999, 300);
    wheel.Button->click();
    EXPECT_EQ(root.Mana, 5000);
    EXPECT_FALSE(log().contains("Goblin doubles"));

    scene->rng().expect(0, 99, 24).expect(0, 999, 300);
    wheel.Button->click();
    EXPECT_EQ(root.Mana, 15000);
    EXPECT_TRUE(log().contains("\n[color=gold]Goblin doubles your resource reward[/color]\n"
                               "Gained [color=pink]10000[/color] Mana"));

    // A doubling before a title changes nothing, and the next spin is back to one.
    scene->rng().expect(0, 99, 0).expect(0, 999, 2);
    wheel.Button->click();
    // The factor goes back to 1 even after a prize it doesn't apply to. If it stayed at 2, the
    // next mana prize would bring the total to 25000 instead of 20000.
    EXPECT_EQ(wheel.GoblinMultiplier, 1);
    root.ActivePet = "";
    scene->rng().expect(0, 999, 300);
    wheel.Button->click();
    EXPECT_EQ(root.Mana, 20000);
    scene->rng().expectAllUsed();
}

TEST_F(WheelTest, TownPrizesCutTheThreePricesByFivePercentEachTime) {
    // Three different prices show that each is cut from its own value. The cuts compound: 100
    // becomes 95 and then 95 x 0.95 = 90.25, not 90.
    root.ArmoryCost = 100;
    root.MillCost = 80;
    root.StockpileCost = 2000;
    spinAtOnce(20);
    EXPECT_DOUBLE_EQ(root.ArmoryCost, 95);
    EXPECT_DOUBLE_EQ(root.MillCost, 76);
    EXPECT_DOUBLE_EQ(root.StockpileCost, 1900);
    EXPECT_TRUE(log().endsWith("\nGained [color=orange]The wheel reduced Town Cost by 5%[/color]"));
    spinAtOnce(20);
    // No rounding here: the town rounds at its next purchase.
    EXPECT_DOUBLE_EQ(root.ArmoryCost, 90.25);
    EXPECT_DOUBLE_EQ(root.MillCost, 72.2);
    EXPECT_DOUBLE_EQ(root.StockpileCost, 1805);
    EXPECT_EQ(wheel.RewardCallout->modulate(), QColor::fromRgbF(1, 0.8, 0, 0.75));
}

TEST_F(WheelTest, ATitleIsGrantedOnceAndLoggedUnderItsFilterEveryTime) {
    spinAtOnce(1);
    EXPECT_EQ(root.Titles.value("The Dizzy"), 1);
    EXPECT_EQ(notification(), "[center][color=lawngreen]\nThe Dizzy[/color]\nTitle Earned!");
    EXPECT_TRUE(log().endsWith("\nGained [color=lawngreen]The Dizzy[/color] Title from The Wheel"));
    EXPECT_EQ(wheel.RewardCallout->modulate(), QColor::fromRgbF(1, 0.77, 0.8, 0.75));

    // An unchanged plays means that no new notification was shown. Owning the title stops only
    // that; the log line and the callout come again.
    const int plays = root.notification().plays();
    spinAtOnce(2);
    EXPECT_EQ(root.notification().plays(), plays);
    EXPECT_EQ(log().count("The Dizzy[/color] Title from The Wheel"), 2);
    EXPECT_EQ(callout(), "[center][font_size=40][color=lawngreen]The Dizzy[/color]\nTitle");

    // A seasonal title missing from an old record's dictionary is granted, in lawngreen.
    root.Titles = {};
    // GainTitle hides only the log line. The title is still granted and announced, which is why
    // the log is compared with its text from before the spin.
    root.lootLogFiltering().GainTitle = 0;
    wheel.seasonal().Event = "Birthday";
    const QString before = log();
    spinAtOnce(5);
    EXPECT_EQ(root.Titles.value("The Grindmaster"), 1);
    EXPECT_EQ(log(), before);
    EXPECT_EQ(notification(), "[center][color=lawngreen]\nThe Grindmaster[/color]\nTitle Earned!");
}

TEST_F(WheelTest, ANewPetIsGrantedAndAnOwnedOneSoldForAThousandPowerUndoubled) {
    wheel.seasonal().Event = "Halloween";
    // A roll of 0 is the pet in both columns. The log writes the name as JackLantern, like the
    // field, while the notification and the callout put a space in it.
    spinAtOnce(0);
    EXPECT_EQ(root.JackLantern, 1);
    EXPECT_TRUE(log().endsWith("\nGained a rare [color=cornflowerblue]JackLantern[/color] from "
                               "The Wheel"));
    EXPECT_EQ(notification(), "[center][color=cornflowerblue]\nJack Lantern[/color]\nPet Earned!");
    EXPECT_EQ(callout(), "[center][font_size=40]Jack Lantern\nPet");

    const int plays = root.notification().plays();
    // The Goblin is made active only now because spinAtOnce above scripts no draw for it.
    root.ActivePet = "Goblin";
    wheel.WheelToken += 1;
    // The draw of 0 triggers the doubling, and the roll of 1 is the pet again on a seasonal wheel.
    // The sale pays 1000 x Power = 10000; doubled it would be 20000.
    scene->rng().expect(0, 99, 0).expect(0, 999, 1);
    wheel.Button->click();
    EXPECT_EQ(root.Gold, 10000);
    EXPECT_TRUE(log().endsWith(
        "\nSold [color=cornflowerblue]JackLantern[/color] for [color=yellow]10000 Gold[/color]"));
    EXPECT_EQ(root.notification().plays(), plays);
    EXPECT_EQ(wheel.RewardCallout->modulate(), QColor::fromRgbF(1, 0, 0, 0.75));
    EXPECT_EQ(callout(), "[center][font_size=40]Jack Lantern Sold\n10000 Gold");
    scene->rng().expectAllUsed();
}

TEST_F(WheelTest, TheOddsComeFromThePressAndThePrizeFromTheWheelAtTheEnd) {
    wheel.seasonal().Event = "Christmas";
    wheel.WheelToken = 1;
    scene->rng().expect(0, 999, 8); // a title on a seasonal wheel, the town on the regular
    wheel.Button->click();
    scene->advance(10);
    // Button 0 is the regular wheel, which is open in January. The seasonal column has already
    // fixed the kind of prize as a title, but its name is looked up at the end, so The Dizzy is
    // granted and not The Festive.
    wheel.wheelBuy().SwitchButtons[0]->press();
    scene->advance(economy::WheelAnimation::kSpinFrames);
    EXPECT_EQ(root.Titles.value("The Dizzy"), 1);
    EXPECT_EQ(root.Titles.value("The Festive"), 0);
    EXPECT_EQ(root.ArmoryCost, 100);
}

// "Yes" to an ascension while the wheel turns: the prize goes into the run it was spun in, so
// the reset clears a resource or a town cut and a title stays as every title does.
TEST(WheelAscension, ASpinStillTurningAtTheResetPaysTheOldRunNotTheNewOne) {
    // A resource and a town cut go with the old run, while a title stays. The log line proves that
    // the prize was paid at all, which the cleared values alone couldn't show.
    struct Case {
        qint64 roll;
        const char* logLine;
    };
    const Case cases[] = {
        {300, "Mana from The Wheel"},
        {20, "The wheel reduced Town Cost by 5%"},
        {1, "The Dizzy[/color] Title from The Wheel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logLine);
        TestScene scene;
        scene.rng().fallBackTo(7);
        core::GameManager& root = scene.root();
        economy::TheWheel& wheel = root.theWheel();
        // These values bring the crucible to where Ascend and its Yes go through; the check of
        // DeificCount below confirms that the ascension happened.
        for (auto& slot : root.Slots)
            slot.second = 16777216;
        root.crucible().WhichDemand = 13;
        scene.advance();
        wheel.WheelToken = 1;
        scene.rng().expect(0, 999, c.roll);
        wheel.Button->click();
        scene.advance(economy::WheelAnimation::kSpinFrames / 2);
        ASSERT_TRUE(wheel.AnimationPlayer->playing());

        root.crucible().AscendButton->click();
        root.crucible().YesAscend->click();
        ASSERT_EQ(root.DeificCount, 1);
        // The ascension ends the spin within the click: the animation has stopped, the button is
        // free again and the prize is in the log before another frame runs.
        EXPECT_FALSE(wheel.AnimationPlayer->playing());
        EXPECT_EQ(wheel.Button->text(), "Spin!");
        EXPECT_FALSE(wheel.Button->disabled());
        EXPECT_TRUE(root.lootLog().text().contains(QLatin1String(c.logLine)));
        // Another 360 frames give a late payment the chance to show up. If the spin paid into the
        // new run, mana would rise above 0 or the prices would drop from 100 to 95.
        scene.advance(6 * 60);
        EXPECT_EQ(root.Mana, 0);
        EXPECT_EQ(root.ArmoryCost, 100);
        EXPECT_EQ(root.MillCost, 100);
        EXPECT_EQ(root.StockpileCost, 100);
        EXPECT_EQ(root.Titles.value("The Dizzy"), c.roll == 1 ? 1 : 0);
    }
}

TEST_F(WheelTest, AnAnimationOfNoPrizeOnlyResetsTheGoblinFactor) {
    wheel.GoblinMultiplier = 2;
    // RESET ends within one frame. No prize belongs to it, so nothing may be paid or shown, but a
    // factor of 2 left over must not reach the next spin.
    wheel.AnimationPlayer->play("RESET");
    scene->advance(1);
    EXPECT_EQ(wheel.GoblinMultiplier, 1);
    EXPECT_FALSE(wheel.RewardCallout->visible());
    EXPECT_EQ(root.Gold + root.Mana + root.Wood + root.Herbs + root.Ore, 0);
}

TEST_F(WheelTest, FourMegaCharmsOfTheFourKindsBuyAToken) {
    qint64 core::GameState::*kinds[] = {&core::GameState::MOreCharms, &core::GameState::MGoldCharms,
                                        &core::GameState::MWoodCharms,
                                        &core::GameState::MHerbCharms};
    for (auto missing : kinds) {
        for (auto k : kinds)
            root.*k = 1;
        // Mana charms are not part of the trade. Holding 5 of them must neither replace a missing
        // kind nor be reduced by a purchase.
        root.MManaCharms = 5;
        root.*missing = 0;
        wheel.BuySpinButton->click();
        EXPECT_EQ(wheel.WheelToken, 0);
        // The three charms of the other kinds are still there, so a refused trade takes nothing,
        // not even part of the price.
        EXPECT_EQ(root.MOreCharms + root.MGoldCharms + root.MWoodCharms + root.MHerbCharms, 3);
    }
    for (auto k : kinds)
        root.*k = 2;
    wheel.BuySpinButton->click();
    EXPECT_EQ(wheel.WheelToken, 1);
    EXPECT_EQ(wheel.TokenCallout->text(), "Wheel Tokens: 1");
    for (auto k : kinds)
        EXPECT_EQ(root.*k, 1);
    EXPECT_EQ(root.MManaCharms, 5);
}

TEST_F(WheelTest, TheMenuEntryRefreshesThePanelAndTheHolidayImageFollowsTheWheel) {
    spinAtOnce(100);
    // Both fields are changed directly, so the captions are out of date until the menu entry
    // writes them. The holiday picture follows Event with the next frame instead.
    wheel.WheelToken = 7;
    wheel.seasonal().Event = "Pride";
    auto& entry = scene->find<engine::Button>("Canvas/Navigation/VboxLeft2/SeasonalButton");
    entry.press();
    EXPECT_FALSE(wheel.RewardCallout->visible());
    EXPECT_EQ(wheel.TokenCallout->text(), "Wheel Tokens: 7");
    EXPECT_EQ(wheel.Description2->text(), "Current Unique Rewards:\nUnicorn Pet\nThe Proud Title");
    scene->advance(1);
    EXPECT_EQ(wheel.HolidaySprite->texture(), "assets/seasonal/pride/rainbow.png");
    wheel.seasonal().Event = "None";
    scene->advance(1);
    EXPECT_EQ(wheel.HolidaySprite->texture(), "");
}
