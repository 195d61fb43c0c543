#include "challenges/bosses.h"
#include "core/auto_grinder.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "engine/button.h"
#include "engine/timer.h"
#include "events/random_event.h"
#include "pets/steeds.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using testing_support::ScriptedRng;
using testing_support::TestScene;

namespace {
// What a loot roll gives is the loot tests' subject; here only its first draw, the gathering
// amount from Power / 2 to Power, is scripted (it proves nothing was drawn before the roll),
// and the rest of the roll draws from a seeded source.
void expectLootRoll(ScriptedRng& rng, qint64 power = 10) {
    rng.expect(power / 2, power, power);
    rng.fallBackTo(7);
}

// Loot rolls made so far at an open location: each writes exactly one gear line, an upgrade
// or a sale (no trade partner is known, so nothing is gifted or given away).
int lootRolls(core::GameManager& root) {
    const QString log = root.lootLog().text();
    return int(log.count(QStringLiteral("\nUpgraded to ")) + log.count(QStringLiteral("\nSold ")));
}

struct GrindScene : TestScene {
    GrindScene() {
        root().Workload = 1000000;
        advance(); // a frame, so the grind button takes a press
    }
};
} // namespace

TEST(Grind, StepAddsPowerTimesFrenzyTimesOmen) {
    GrindScene s;
    s.root().Power = 100;
    s.root().ScorpionFrenzy = 2;
    s.root().steeds().OmenMultiplier = 1.5;
    s.root().grind();
    EXPECT_EQ(s.root().Progress, 300);
    EXPECT_EQ(s.root().AutoClickLimiter, 0);
}

TEST(Grind, AFullBarResetsAndRollsLootOnce) {
    GrindScene s;
    s.root().Workload = 100;
    s.root().Progress = 95;
    s.root().Power = 10;
    expectLootRoll(s.rng());
    s.root().grind();
    EXPECT_EQ(s.root().Progress, 0);
    EXPECT_EQ(lootRolls(s.root()), 1);
    s.rng().expectAllUsed();
}

TEST(Grind, TwoPressesInOneFrameMakeOneStep) {
    GrindScene s;
    auto& button = s.find<engine::Button>("Canvas/GrindBox/GrindButton");
    button.click();
    button.click();
    EXPECT_EQ(s.root().Progress, 10);
    s.advance();
    button.click();
    EXPECT_EQ(s.root().Progress, 20);
}

TEST(Grind, SecondGrindButtonGrindsToo) {
    GrindScene s;
    s.find<engine::Button>("Canvas/GrindButton2").click();
    EXPECT_EQ(s.root().Progress, 10);
}

TEST(Grind, PhoenixMakesFourStepsOnDrawsUpToFive) {
    for (qint64 draw : {0, 5, 6, 99}) {
        GrindScene s;
        s.root().ActivePet = "Phoenix";
        s.rng().expect(0, 99, draw);
        s.root()._on_grind_button_pressed();
        EXPECT_EQ(s.root().Progress, draw <= 5 ? 40 : 10) << "draw " << draw;
        s.rng().expectAllUsed();
    }
}

TEST(Grind, EachPhoenixStepCanFillTheBarOnItsOwn) {
    GrindScene s;
    s.root().ActivePet = "Phoenix";
    s.root().Workload = 20;
    s.rng().expect(0, 99, 0);
    expectLootRoll(s.rng());
    s.root()._on_grind_button_pressed();
    EXPECT_EQ(s.root().Progress, 0);
    EXPECT_EQ(lootRolls(s.root()), 2);
    s.rng().expectAllUsed();
}

TEST(Grind, BookBringsTheNextEventNearer) {
    GrindScene s;
    s.root().ActivePet = "Book";
    s.root().Workload = 10;
    engine::Timer& timer = *s.root().randomEvent().RandomEventTimer;
    timer.start(100);
    s.rng().expect(0, 99, 10);
    expectLootRoll(s.rng());
    s.root().grind();
    EXPECT_DOUBLE_EQ(timer.waitTime(), 99.75);
    // Written before the loot roll's own lines.
    EXPECT_TRUE(s.root().lootLog().text().contains("\nTome looks for a quest\n"));
    s.rng().expectAllUsed();
}

TEST(Grind, BookDoesNothingWithSevenSecondsOrLessLeft) {
    for (double left : {7.0, 0.0}) {
        GrindScene s;
        s.root().ActivePet = "Book";
        s.root().Workload = 10;
        engine::Timer& timer = *s.root().randomEvent().RandomEventTimer;
        if (left > 0)
            timer.start(left);
        else
            timer.stop();
        expectLootRoll(s.rng()); // no pet chance is drawn
        s.root().grind();
        EXPECT_EQ(timer.timeLeft(), left);
        EXPECT_FALSE(s.root().lootLog().text().contains("Tome"));
        s.rng().expectAllUsed();
    }
}

TEST(Grind, IceRavagerBringsTheBossNearerByPlace) {
    struct Case {
        const char* location;
        double cut;
        const char* line;
    };
    const Case cases[] = {{"Hills", 0.1, "\nIce Ravager speeds up Boss Spawn by 0.1s"},
                          {"Ancient Rise", 20, "\nIce Ravager speeds up Boss Spawn by 20s"},
                          {"Quarry", 1.5, "\nIce Ravager speeds up Boss Spawn by 1.5s"},
                          {"Maelstrom", 0, nullptr}};
    for (const Case& c : cases) {
        GrindScene s;
        s.root().ActivePet = "Ice Ravager";
        s.root().Location = c.location;
        s.root().AncientKeys = 5; // the dungeon bar spends a key but does not send us home
        s.root().Workload = 10;
        s.root().bosses().MaxBar = 1000;
        // The Ice Ravager's chance is drawn after the roll, which draws freely; a multiplier
        // of 100 makes every draw from 0 to 99 a success.
        s.root().steeds().BeastialMultiplier = 100;
        expectLootRoll(s.rng());
        s.root().grind();
        EXPECT_DOUBLE_EQ(s.root().bosses().MaxBar, 1000 - c.cut) << c.location;
        const QString log = s.root().lootLog().text();
        if (c.line)
            EXPECT_TRUE(log.endsWith(c.line)) << c.location;
        else
            EXPECT_FALSE(log.contains("Ice Ravager")) << c.location;
        s.rng().expectAllUsed();
    }
}

TEST(AutoGrinder, StepsEveryFifthFrameAndDuringChronosEverySecond) {
    TestScene s;
    s.rng().fallBackTo(3); // the town tick and the side panels' timers draw over the 10 s
    s.root().Workload = 1e12;
    core::AutoGrinder& grinder = s.root().autoGrinder();
    grinder.press();
    QList<int> stepFrames;
    double last = 0;
    for (int frame = 1; frame <= 15; ++frame) {
        s.advance();
        if (s.root().Progress != last) stepFrames.append(frame);
        last = s.root().Progress;
    }
    EXPECT_EQ(stepFrames, (QList<int>{5, 10, 15}));

    // The Chronos roll's effect: a shorter delay while ChronosTimer runs.
    s.root().ChronosActive = 1;
    grinder.Delay = core::AutoGrinder::kChronosDelay;
    grinder.ChronosTimer->start();
    stepFrames.clear();
    for (int frame = 1; frame <= 6; ++frame) {
        s.advance();
        if (s.root().Progress != last) stepFrames.append(frame);
        last = s.root().Progress;
    }
    EXPECT_EQ(stepFrames, (QList<int>{2, 4, 6}));

    s.advance(600 - 6); // the effect ends after 10 s
    EXPECT_EQ(grinder.Delay, core::AutoGrinder::kDelay);
    EXPECT_EQ(s.root().ChronosActive, 2);
    EXPECT_TRUE(s.root().lootLog().text().endsWith("\nTime returns to normal"));
    s.advance(int(core::AutoGrinder::kChronosCooldownSeconds * 60));
    EXPECT_EQ(s.root().ChronosActive, 0);
}

TEST(AutoGrinder, TogglesButtonsAndLooks) {
    TestScene s;
    core::AutoGrinder& grinder = s.root().autoGrinder();
    engine::Button& grind = s.root().grindButton();
    grinder.press();
    EXPECT_EQ(grinder.text(), "Auto-Grinder: on");
    EXPECT_EQ(grinder.modulate(), QColor::fromRgbF(0, 1, 0, 1));
    s.advance();
    EXPECT_TRUE(grind.disabled());
    EXPECT_TRUE(s.root().grindButton2().disabled());
    EXPECT_EQ(grind.text(), "Auto-Grinding");
    grinder.press();
    EXPECT_EQ(grinder.Toggled, 0);
    EXPECT_EQ(grinder.text(), "Auto-Grinder: off");
    EXPECT_FALSE(grind.disabled());
    EXPECT_FALSE(s.root().grindButton2().disabled());
    EXPECT_EQ(grind.text(), "Grind");
}

TEST(AutoGrinder, KeepsGrindingWhileAnEventHoldsTheButtons) {
    TestScene s;
    s.rng().fallBackTo(3); // the side panels' timers draw
    s.root().Workload = 1e12;
    s.root().autoGrinder().press();
    s.root().randomEvent().SetUpEvent({"[center]Title", "Story", {"A", "B", "C"}});
    EXPECT_TRUE(s.root().grindButton().disabled());
    s.advance(10);
    EXPECT_EQ(s.root().Progress, 20);
}

TEST(AutoGrinder, ShowsOnceEverySlotHoldsCommonGear) {
    TestScene s;
    core::AutoGrinder& grinder = s.root().autoGrinder();
    for (auto& slot : s.root().Slots)
        slot.second = 4;
    s.root().Slots["Shield"] = 1;
    s.advance();
    EXPECT_FALSE(grinder.visible());
    s.root().Slots["Shield"] = 16;
    s.advance();
    EXPECT_TRUE(grinder.visible());
    s.root().Slots["Shield"] = 1;
    s.advance();
    EXPECT_TRUE(grinder.visible());
}

TEST(PetGifts, LanternTreatsOrTricksAndNeverLeavesADebt) {
    TestScene s;
    s.root().Power = 10;
    s.rng().expect(0, 99, 15).expect(0, 3, 1).expect(-2, 3, -2);
    s.root().RollLantern();
    EXPECT_EQ(s.root().Ore, 0);
    EXPECT_TRUE(s.root().lootLog().text().endsWith("\nJack The Lantern tricked -2 Ore"));

    s.rng().expect(0, 99, 0).expect(0, 3, 3).expect(-2, 3, 3);
    s.root().RollLantern();
    EXPECT_EQ(s.root().Mana, 4);
    EXPECT_TRUE(s.root().lootLog().text().endsWith("\nJack The Lantern treated 3 Mana"));

    s.rng().expect(0, 99, 16); // k = 1.5 fires up to 15
    s.root().RollLantern();
    s.rng().expectAllUsed();
}

TEST(PetGifts, UnicornGrantsATenthOfPower) {
    TestScene s;
    s.root().Power = 1234;
    s.rng().expect(0, 99, 25).expect(0, 3, 2);
    s.root().RollUnicorn();
    EXPECT_EQ(s.root().Wood, 123);
    EXPECT_TRUE(s.root().lootLog().text().endsWith("\nUnicorn granted you Wood"));
    s.rng().expect(0, 99, 26);
    s.root().RollUnicorn();
    EXPECT_EQ(s.root().Wood, 123);
    s.rng().expectAllUsed();
}
