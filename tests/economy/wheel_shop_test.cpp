// The wheel shop: prices by the world record's month, the unlock dialog, the switch buttons
// and what the shop tells the prize wheel.
#include "wheel_scene.h"

#include <gtest/gtest.h>

using testing_support::sceneIn;
using testing_support::TestScene;

namespace {

// Positions of the wheels in SwitchButtons and UnlockButtons, and in the cost table below. The
// order has to match the shop's own arrays.
enum { Regular, ChineseNY, Easter, Pride, Birthday, Halloween, Christmas };

// June 2025 makes Pride the month's wheel, and each wheel costs 200 except Easter at 0. The scene
// comes first because wheel and shop refer into it.
struct WheelShopTest : ::testing::Test {
    std::unique_ptr<TestScene> scene = sceneIn("2025", "June");
    economy::TheWheel& wheel = scene->root().theWheel();
    economy::WheelBuy& shop = wheel.wheelBuy();

    void open() { wheel.SwitchWheelButton->click(); }
};

} // namespace

TEST(WheelShopPrices, TheFiveHundredTokenWindowsFollowTheYearAndMonth) {
    struct Case {
        const char* year;
        const char* month;
        // regular, Chinese NY, Easter, Pride, Birthday, Halloween, Christmas
        qint64 costs[7];
    };
    // The regular and Birthday wheels cost 200 in every row. Halloween costs 500 only in August
    // 2024, and Christmas in August and November but not in October. Pride still costs 500 in
    // April 2025, when Easter has already dropped to 0. The lower-case month shows that the name
    // must match exactly: Halloween and Christmas fall back to 200, while the other three stay at
    // 500.
    const Case cases[] = {
        {"2024", "August", {200, 500, 500, 500, 200, 500, 500}},
        {"2024", "October", {200, 500, 500, 500, 200, 200, 200}},
        {"2024", "November", {200, 500, 500, 500, 200, 200, 500}},
        {"2025", "January", {200, 500, 500, 500, 200, 200, 200}},
        {"2025", "April", {200, 200, 0, 500, 200, 200, 200}},
        {"2025", "June", {200, 200, 0, 200, 200, 200, 200}},
        {"2024", "august", {200, 500, 500, 500, 200, 200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + " " + c.month);
        // Each case builds its own scene because sceneIn puts the record in place before start-up.
        auto scene = sceneIn(c.year, c.month);
        const economy::WheelBuy& s = scene->root().wheelBuy();
        const qint64 got[] = {s.NormalCost,   s.ChineseNYCost, s.EasterCost,   s.PrideCost,
                              s.BirthdayCost, s.HalloweenCost, s.ChristmasCost};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(got[i], c.costs[i]) << "wheel " << i;
    }
    auto august = sceneIn("2024", "August");
    EXPECT_EQ(august->root().wheelBuy().SwitchButtons[Halloween]->text(),
              "Halloween Wheel\nUnlock: 500 Wheel Tokens");
    EXPECT_EQ(august->root().wheelBuy().SwitchButtons[ChineseNY]->text(),
              "Chinese New Year Wheel\nUnlock: 500 Wheel Tokens");
}

TEST_F(WheelShopTest, TheSwitchWheelButtonOpensTheShopWithItsCaptions) {
    EXPECT_FALSE(shop.visible());
    // The tokens are set straight on the wheel, so both captions are right only because opening
    // the shop writes them anew.
    wheel.WheelToken = 12;
    open();
    EXPECT_TRUE(shop.visible());
    EXPECT_EQ(wheel.TokenCallout->text(), "Wheel Tokens: 12");
    EXPECT_EQ(shop.DialogTokens->text(),
              "[center][font_size=40][color=white]You have 12 Wheel Tokens");
    EXPECT_EQ(shop.CurrentWheel->text(),
              "[center][font_size=35][color=yellow]Current Wheel:\n[/color]Pride Month");
    // June: only the Pride wheel can be switched to.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(shop.SwitchButtons[i]->disabled(), i != Pride) << "wheel " << i;
}

TEST_F(WheelShopTest, BuyingAWheelWithExactlyItsPriceLeavesNoTokens) {
    wheel.WheelToken = 200;
    open();
    shop.UnlockButtons[Halloween]->click();
    EXPECT_TRUE(shop.UnlockDialog->visible());
    // ActivelyBuying carries the choice from the unlock button to the confirm button.
    EXPECT_EQ(shop.ActivelyBuying, "Halloween");
    EXPECT_EQ(shop.DialogText->text(),
              "[center][font_size=40][color=white]Are you sure you wish to unlock permanent access "
              "to the Halloween Wheel for 200 Wheel Tokens?\n\nThis wheel is available\nevery "
              "October\nfor free");
    EXPECT_EQ(shop.DialogImage->texture(), "assets/seasonal/halloween/candy.png");

    shop.ConfirmButton->click();
    EXPECT_EQ(wheel.WheelToken, 0);
    EXPECT_EQ(shop.HalloweenUnlocked, 1);
    EXPECT_FALSE(shop.UnlockDialog->visible());
    EXPECT_EQ(wheel.TokenCallout->text(), "Wheel Tokens: 0");
    EXPECT_TRUE(shop.UnlockButtons[Halloween]->disabled());
    EXPECT_EQ(shop.UnlockButtons[Halloween]->modulate().alphaF(), 0);
    EXPECT_FALSE(shop.SwitchButtons[Halloween]->disabled());
    // The button can be used at once, but its caption is rewritten by a frame, so the old price is
    // still there until the advance.
    EXPECT_EQ(shop.SwitchButtons[Halloween]->text(), "Halloween Wheel\nUnlock: 200 Wheel Tokens");
    scene->advance(1);
    EXPECT_EQ(shop.SwitchButtons[Halloween]->text(), "Switch To\nHalloween Wheel");
}

TEST_F(WheelShopTest, TooFewTokensChangeNothingAndKeepTheDialogOpen) {
    // One token below the price of 200, so the confirm is refused; the dialog stays until the
    // player denies.
    wheel.WheelToken = 199;
    open();
    shop.UnlockButtons[Christmas]->click();
    shop.ConfirmButton->click();
    EXPECT_EQ(wheel.WheelToken, 199);
    EXPECT_EQ(shop.ChristmasUnlocked, 0);
    EXPECT_TRUE(shop.UnlockDialog->visible());
    EXPECT_TRUE(shop.SwitchButtons[Christmas]->disabled());
    EXPECT_EQ(shop.DialogTokens->text(),
              "[center][font_size=40][color=white]You have 199 Wheel Tokens");

    shop.DenyButton->click();
    EXPECT_EQ(shop.ActivelyBuying, "");
    EXPECT_FALSE(shop.UnlockDialog->visible());
    // A confirm after the deny buys nothing.
    wheel.WheelToken = 1000;
    // The deny has emptied ActivelyBuying, so the confirm finds no wheel to sell even though 1000
    // tokens would cover the price.
    shop.ConfirmButton->press();
    EXPECT_EQ(wheel.WheelToken, 1000);
}

TEST_F(WheelShopTest, OutsideItsWindowTheEasterWheelIsFreeToBuyAndAFreeWheelCanBeBought) {
    open();
    shop.UnlockButtons[Easter]->click();
    // A price of 0 goes through the same dialog and confirm as a real one; no tokens are handed
    // out before.
    EXPECT_TRUE(shop.DialogText->text().contains("Easter Wheel for 0 Wheel Tokens?"));
    shop.ConfirmButton->click();
    EXPECT_EQ(shop.EasterUnlocked, 1);
    EXPECT_FALSE(shop.SwitchButtons[Easter]->disabled());

    wheel.WheelToken = 250;
    // That the wheel is free to use this month doesn't stop its permanent unlock from being sold:
    // 250 - 200 leaves 50.
    shop.UnlockButtons[Pride]->click(); // June's own wheel
    EXPECT_TRUE(shop.DialogText->text().contains("Pride Month Wheel for 200 Wheel Tokens?"));
    shop.ConfirmButton->click();
    EXPECT_EQ(shop.PrideUnlocked, 1);
    EXPECT_EQ(wheel.WheelToken, 50);
}

TEST_F(WheelShopTest, SwitchingSelectsTheWheelAndClosingTellsThePrizeWheel) {
    // The unlock is set by hand, since in June only Pride's button would be enabled.
    shop.EasterUnlocked = 1;
    scene->find<engine::Button>("Canvas/Navigation/VboxLeft2/SeasonalButton").press();
    open();
    shop.SwitchButtons[Easter]->click();
    EXPECT_EQ(wheel.seasonal().Event, "Easter");
    EXPECT_EQ(shop.CurrentWheel->text(),
              "[center][font_size=35][color=yellow]Current Wheel:\n[/color]Easter");
    // Three parts follow the switch at different times: Event and CurrentWheel at once, the
    // holiday picture with the next frame, and this description only when the shop closes. Until
    // then it still names Pride's rewards.
    EXPECT_EQ(wheel.Description2->text(), "Current Unique Rewards:\nUnicorn Pet\nThe Proud Title");
    scene->advance(1);
    EXPECT_EQ(wheel.HolidaySprite->texture(), "assets/seasonal/easter/eastergg1.png");

    shop.CloseButton->click();
    EXPECT_FALSE(shop.visible());
    EXPECT_EQ(wheel.Description2->text(), "Current Unique Rewards:\nBunny Pet\nThe Sweet Title");

    // And back to the month's own wheel, which needs no unlock.
    open();
    shop.SwitchButtons[Pride]->click();
    EXPECT_EQ(wheel.seasonal().Event, "Pride");
}

TEST(WheelShopMonths, TheMonthsFreeWheelIsSwitchableWithoutAnUnlock) {
    auto october = sceneIn("2025", "October");
    economy::WheelBuy& shop = october->root().wheelBuy();
    // With the regular wheel locked and Christmas unlocked, the three buttons separate the two
    // ways in: Halloween by month, Christmas by unlock, regular by neither.
    shop.NormalUnlocked = 0;
    shop.ChristmasUnlocked = 1;
    october->root().theWheel().SwitchWheelButton->click();
    EXPECT_FALSE(shop.SwitchButtons[Halloween]->disabled());
    EXPECT_FALSE(shop.SwitchButtons[Christmas]->disabled());
    EXPECT_TRUE(shop.SwitchButtons[Regular]->disabled());
    shop.SwitchButtons[Christmas]->click();
    // Halloween stays open after the switch, so its button depends on the month and not on the
    // wheel in use.
    EXPECT_FALSE(shop.SwitchButtons[Halloween]->disabled());

    auto january = sceneIn("2025", "January");
    january->root().theWheel().SwitchWheelButton->click();
    const economy::WheelBuy& js = january->root().wheelBuy();
    // January's own wheel is the regular one; in June the same button is disabled from the same
    // start.
    EXPECT_FALSE(js.SwitchButtons[Regular]->disabled());
    EXPECT_TRUE(js.SwitchButtons[Halloween]->disabled());
}
