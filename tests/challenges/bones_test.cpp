// The bones dice game: the buy-in, throws that lock gold dice, bust, jackpot and cash-out,
// the end-of-game rolls and the windfall's reminders.
#include "challenges/bones.h"
#include "core/loot_log.h"
#include "core/notification.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using challenges::BonesGame;
using challenges::BonesSigil;
using testing_support::TestScene;

namespace {

// The values are the results scripted for a die's 0-to-5 draw. Gold locks a die, Red counts
// towards a bust, and a single Blank is enough to save a throw.
enum Face : qint64 { Gold = 0, Blank = 2, Red = 3 };

struct BonesTest : ::testing::Test {
    TestScene scene;
    // Both references are taken from `scene`, so it has to stay declared above them: members are
    // initialised in the order of their declaration.
    core::GameManager& root = scene.root();
    BonesGame& game = root.bonesGame();

    BonesTest() {
        // Draws that no test scripts, such as those of running timers, get this value, so a test
        // lists only the draws it is about.
        scene.rng().fallBackTo(9);
        // Past the scene's first frames, whose timers draw too.
        scene.loop().advanceSeconds(1);
        root.Gold = 100000;
        root.Power = 1000;
        root.lootLog().setText(QString());
    }

    QString log() const { return root.lootLog().text(); }

    // Starts a game with `amount`, each die landing after one change of face.
    void buyIn(qint64 amount) {
        // The maximum goes first: a value set before it could be held down to the former maximum.
        game.SpinBox->setMaxValue(double(amount));
        game.SpinBox->setValue(double(amount));
        // Nine, because a new game has no locked dice. The draws are scripted before the press,
        // since the press starts the throw.
        queueThrow(9);
        game.Button->press();
    }
    // `unlocked` has to match the dice still in play, as a locked die draws nothing.
    void queueThrow(int unlocked) {
        // The answer 2 is lower than the 5 to 25 asked for, so a die lands sooner than a real draw
        // would let it, within the 0.32 seconds that the tests advance.
        for (int i = 0; i < unlocked; ++i)
            scene.rng().expect(5, 25, 2);
    }
    // The faces the unlocked dice land on, in their order; then the frame that reads them.
    void land(std::initializer_list<Face> faces) {
        for (Face f : faces)
            scene.rng().expect(0, 5, f);
        scene.loop().advanceSeconds(0.32);
        // Equal counts mean that each die thrown has landed. A failed ASSERT leaves only this
        // helper, not the test that called it.
        ASSERT_EQ(game.DiceRolling, game.DiceFinished);
    }
    void rollAgain(std::initializer_list<Face> faces) {
        // The list needs one face for each unlocked die: after two gold dice out of nine, seven
        // faces.
        queueThrow(int(faces.size()));
        game.RollAgainButton->press();
        land(faces);
    }
};

} // namespace

TEST_F(BonesTest, TheAmountSetsTheWindfallChance) {
    // The amounts sit on both sides of a step: 999 still gives 1 and 1000 gives 5, 99999 gives 7
    // and 100000 gives 9.
    const struct {
        double amount;
        qint64 chance;
    } cases[] = {{999, 1},           {1000, 5},          {99999, 7},      {100000, 9},
                 {9999999, 12},      {10000000, 15},     {999999999, 18}, {1000000000, 20},
                 {9999999999.0, 20}, {10000000000.0, 25}};
    // Higher than the largest amount in the table, so that no case is cut down to the maximum.
    game.SpinBox->setMaxValue(1e13);
    for (const auto& c : cases) {
        game.SpinBox->setValue(c.amount);
        // No frame runs in between: setting the value is enough to update the chance.
        EXPECT_EQ(game.WindfallChance, c.chance) << c.amount;
    }
    // The label shows the last case of the loop, 10000000000 with its 25%.
    EXPECT_EQ(game.WindfallChanceLabel->text(),
              "[center][color=gold][font_size=30]Windfall Chance:\n 25%");
}

TEST_F(BonesTest, TheMaximumIsTheSmallerOfGoldAndTenTimesPower) {
    root.Gold = 100000;
    scene.advance();
    scene.find<engine::Button>("Canvas/Bones/BonesGame/BuyIn/Button2").press();
    // The expected value reads Power from the root instead of repeating the fixture's 1000, so it
    // holds even if a frame works Power out anew.
    EXPECT_EQ(game.SpinBox->value(), double(root.Power * 10));
    // One less than the limit set by power, so gold is now the smaller of the two. The value
    // already entered has to come down with it, without another press of the maximum button.
    root.Gold = root.Power * 10 - 1;
    scene.advance();
    EXPECT_EQ(game.SpinBox->value(), double(root.Gold));
    EXPECT_EQ(game.Button->text(), "Roll The Bones");
    game.SpinBox->setValue(0);
    scene.advance();
    EXPECT_TRUE(game.Button->disabled());
    EXPECT_EQ(game.Button->text(), "Enter Buy-in");
    // Even a program press starts nothing without a stake.
    game.Button->press();
    EXPECT_FALSE(game.Game->visible());
    EXPECT_EQ(root.Gold, root.Power * 10 - 1);
}

TEST_F(BonesTest, ASmallStakeStillMakesAPotOfFive) {
    buyIn(3);
    // Only the 3 entered are taken, although the pot is raised to 5.
    EXPECT_EQ(root.Gold, 100000 - 3);
    EXPECT_EQ(game.Pot, 5);
    EXPECT_EQ(game.PotLabel->text(), "Pot: 5");
    EXPECT_TRUE(game.Game->visible());
    EXPECT_FALSE(game.BuyIn->visible());
}

TEST_F(BonesTest, GoldDiceLockAndTheWinningsShowRedUpToThePotAndGreenAbove) {
    buyIn(1000);
    scene.advance();
    EXPECT_TRUE(game.CashOutButton->disabled()); // dice still rolling
    // Each gold die wins a fifth of the pot: 2 x 200 = 400, which is below the pot of 1000 and so
    // red.
    land({Gold, Gold, Red, Red, Blank, Red, Red, Red, Red});
    scene.advance();
    EXPECT_EQ(game.GoldDice, 2);
    EXPECT_FALSE(game.CashOutButton->disabled());
    EXPECT_EQ(game.WinningsLabel->text(), "Current Winnings: 400");
    EXPECT_EQ(game.WinningsLabel->modulate(), QColor::fromRgbF(0.9f, 0.1f, 0.1f));
    EXPECT_TRUE(game.dice[0]->locked());

    // Two dice are locked, so these seven faces go to the others. Six gold dice make 6 x 200 =
    // 1200, above the pot and so green.
    rollAgain({Gold, Gold, Gold, Gold, Red, Red, Red});
    scene.advance();
    EXPECT_EQ(game.WinningsLabel->text(), "Current Winnings: 1200");
    EXPECT_EQ(game.WinningsLabel->modulate(), QColor::fromRgbF(0.1f, 0.9f, 0.1f));
    EXPECT_EQ(game.dice[0]->modulate().alphaF(), 0.2f);
}

TEST_F(BonesTest, AThrowOfNothingButRedIsABustWhateverIsLockedAlready) {
    buyIn(1000);
    land({Gold, Gold, Gold, Gold, Gold, Red, Red, Red, Blank});
    scene.advance();
    // CanRoll is 0 while the game may go on and 1 once it is bust.
    EXPECT_EQ(game.CanRoll, 0); // a blank die saves the throw
    // Five of the nine dice are locked, which leaves four to throw.
    queueThrow(4);
    game.RollAgainButton->press();
    // Scripted by hand instead of through land(), because the frame that reads the bust also makes
    // the title draw, which must be queued before time advances.
    scene.rng().expect(0, 5, Red).expect(0, 5, Red).expect(0, 5, Red).expect(0, 5, Red);
    scene.rng().expect(0, 500, 0); // The Gambler
    scene.loop().advanceSeconds(0.32);
    scene.advance();
    scene.rng().expectAllUsed();
    EXPECT_EQ(game.CanRoll, 1);
    EXPECT_EQ(game.PotLabel->text(), "Bust!");
    EXPECT_EQ(game.WinningsLabel->text(), "Lost it all!");
    EXPECT_TRUE(game.EndGameButton->visible());
    EXPECT_FALSE(game.CashOutButton->visible());
    EXPECT_EQ(root.Titles.value("The Gambler"), 1);
    EXPECT_TRUE(log().contains("\n[color=red]Bust! Lost it all![/color]"
                               "\nGained [color=lawngreen]The Gambler[/color] Title"));
    // A bust gives nothing back: only the stake is missing, and it was taken at the buy-in.
    EXPECT_EQ(root.Gold, 100000 - 1000);

    game.EndGameButton->press();
    EXPECT_TRUE(game.BuyIn->visible());
    EXPECT_EQ(game.Pot, 0);
    EXPECT_FALSE(game.dice[0]->locked());
}

TEST_F(BonesTest, CashingOutPaysTheWinningsButNotThePot) {
    struct Case {
        const char* pet;
        qint64 paid;
    };
    // The second round reuses the same game, which works only because cashing out returns it to
    // the buy-in.
    for (const Case& c : {Case{"", 600}, Case{"Leprechaun", 1200}}) {
        SCOPED_TRACE(c.pet);
        root.Gold = 100000;
        root.ActivePet = QLatin1String(c.pet);
        buyIn(1000);
        land({Gold, Gold, Gold, Red, Red, Red, Red, Red, Blank});
        scene.advance();
        // Only the round with a pet makes this draw. Its 0 doubles the payment: 100000 - 1000 +
        // 1200 = 100200.
        if (*c.pet) scene.rng().expect(0, 99, 0);
        game.CashOutButton->press();
        scene.rng().expectAllUsed();
        EXPECT_EQ(root.Gold, 100000 - 1000 + c.paid);
        // Both rounds expect 600 here: the log names the winnings before the pet doubles them.
        EXPECT_TRUE(log().endsWith("\nCashed out\nWon 600[color=yellow] Gold![/color]"));
        EXPECT_TRUE(game.BuyIn->visible());
    }
}

TEST_F(BonesTest, NineGoldDiceWinThePotBackWithTheWinningsAndMayStartAWindfall) {
    buyIn(1000);
    // Set after the buy-in, so that the draw of 4 below is measured against a known 5.
    game.WindfallChanceTemp = 5;
    for (int i = 0; i < 9; ++i)
        scene.rng().expect(0, 5, Gold);
    scene.rng()
        .expect(0, 500, 7)  // no Lucky title
        .expect(0, 1000, 3) // no pet
        .expect(0, 99, 4)   // below the chance of 5
        .expect(5, 20, 12);
    scene.loop().advanceSeconds(0.32);
    scene.advance();
    scene.rng().expectAllUsed();
    // Nine gold dice win 9 x 200 = 1800, and the pot of 1000 comes back on top.
    EXPECT_EQ(root.Gold, 100000 - 1000 + 2800);
    EXPECT_EQ(game.PotLabel->text(), "Jackpot!");
    EXPECT_EQ(game.WinningsLabel->text(), "Won: 2800");
    EXPECT_EQ(game.WindfallMultiplier, 4);
    EXPECT_EQ(scene.platform().vibrations, QList<int>{100});
    EXPECT_TRUE(log().endsWith("\nPot Refunded! ([color=yellow]1000 Gold)[/color]"
                               "\n[color=gold]Started a Windfall for 12 minutes![/color]"
                               "\nWon 1800[color=yellow] Gold![/color]"));

    // Another jackpot while the windfall runs rolls no new one.
    game.EndGameButton->press();
    buyIn(1000);
    for (int i = 0; i < 9; ++i)
        scene.rng().expect(0, 5, Gold);
    // The script ends with the title and pet draws: the chance and length draws of the first
    // jackpot have no counterpart here.
    scene.rng().expect(0, 500, 7).expect(0, 1000, 3);
    scene.loop().advanceSeconds(0.32);
    scene.advance();
    scene.rng().expectAllUsed();
    EXPECT_EQ(game.WindfallReminderLength, 12);
}

TEST_F(BonesTest, TheLeprechaunIsFoundOnceAndSoldAfter) {
    root.lootLog().setText(QString());
    scene.rng().expect(0, 1000, 0);
    game.rollpet();
    EXPECT_EQ(root.Leprechaun, 1);
    EXPECT_EQ(log(), "\nYou found a rare [color=cornflowerblue]Leprechaun[/color]");
    const qint64 gold = root.Gold;
    root.ActivePet = QStringLiteral("Magma Corgi");
    // The Corgi's 0 replaces the usual 0-to-1000 draw with one of 0 to 900, where 0 still finds
    // the pet. As it is owned already, it is sold for 1000000.
    scene.rng().expect(0, 9, 0).expect(0, 900, 0);
    game.rollpet();
    scene.rng().expectAllUsed();
    EXPECT_EQ(root.Gold, gold + 1000000);
    EXPECT_TRUE(log().endsWith("\nMagma Corgi looks for a pet for you\nSold a "
                               "[color=cornflowerblue]Leprechaun[/color] for [color=yellow]1000000 "
                               "gold[/color]"));
}

TEST_F(BonesTest, AWindfallOfFiveMinutesCountsDownAndEndsAtTheSixthReminder) {
    // With a chance of 100, any draw from 0 to 99 starts the windfall.
    game.WindfallChanceTemp = 100;
    scene.rng().expect(0, 99, 0).expect(5, 20, 5);
    game.rollWindfall();
    root.lootLog().setText(QString());
    // The first reminder comes after a minute and says 4, the fifth says 0, and only the sixth
    // ends the windfall and sets the multiplier back to 1.
    for (int minute = 0; minute < 6; ++minute)
        scene.loop().advanceSeconds(60);
    EXPECT_EQ(log(), "\n[color=gold]4 minutes left of Windfall![/color]"
                     "\n[color=gold]3 minutes left of Windfall![/color]"
                     "\n[color=gold]2 minutes left of Windfall![/color]"
                     "\n[color=gold]1 minutes left of Windfall![/color]"
                     "\n[color=gold]0 minutes left of Windfall![/color]"
                     "\n[color=gold]Windfall ended[/color]");
    EXPECT_EQ(game.WindfallMultiplier, 1);
}

// The buy-in, cash-out and end-game buttons stay in the model while their view is hidden:
// a second press in the frame of the first, or a press on the hidden view, must neither take
// a second stake nor pay or save a second time.
TEST_F(BonesTest, AGameTakesOneStakeAndEndsOnce) {
    scene.advance();
    game.SpinBox->setValue(100); // power 10 allows 100
    scene.advance();
    queueThrow(9);
    game.Button->click();
    game.Button->click(); // the same frame: the buy-in view is gone
    EXPECT_EQ(root.Gold, 100000 - 100);
    EXPECT_EQ(game.Pot, 100);
    land({Gold, Gold, Gold, Red, Red, Red, Red, Red, Blank});
    scene.advance();

    game.CashOutButton->click();
    // Three gold dice on a pot of 100 win 3 x 20 = 60, paid by the click itself, before any frame.
    EXPECT_EQ(root.Gold, 100000 - 100 + 60);
    root.lootLog().setText(QString());
    for (engine::Button* b : {game.CashOutButton, game.EndGameButton, game.RollAgainButton})
        b->click();
    scene.advance();
    EXPECT_EQ(root.Gold, 100000 - 100 + 60);
    EXPECT_EQ(log(), "");
    EXPECT_TRUE(game.BuyIn->visible());
    // Still 0, so the click on the roll-again button threw no dice either.
    EXPECT_EQ(game.DiceRolling, 0);
}
