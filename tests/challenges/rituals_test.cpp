/*
 * Drives the rituals panel and its sigil frame by frame and checks what a player gains or loses by
 * them. A test picks a ritual, scripts the random draws in the order the code makes them, advances
 * the loop and then taps the sigil. Sigil state is followed through Shown: 2 while a sigil is on
 * screen, 1 during the wait for the next, 0 after a collection. Draws must be scripted before the
 * frame that uses them, and expectAllUsed then shows that none was left over.
 */
#include "challenges/monolith.h"
#include "challenges/ritual_indicator.h"
#include "challenges/ritual_sigil.h"
#include "challenges/rituals.h"
#include "core/character_stats.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "engine/timer.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using challenges::Rituals;
using challenges::RitualSigil;
using testing_support::TestScene;

namespace {

// Keeps the town ticks and the monolith's picks, which draw on their own, out of the script.
void quiet(core::GameManager& root) {
    root.townTimer().setPaused(true);
    root.monolith().pickTimer()->stop();
}

// The scene is declared first because the references below it are bound through it, and members
// are initialised in the order of their declaration.
struct RitualsTest : ::testing::Test {
    TestScene scene;
    core::GameManager& root = scene.root();
    Rituals& rituals = scene.find<Rituals>("Canvas/Rituals");
    RitualSigil& sigil = rituals.sigil();

    void SetUp() override {
        quiet(root);
        // Rituals lock at zero mana, so each test starts with enough; 100 also makes the tenth
        // lost to a wrong sigil a round 10.
        root.Mana = 100;
    }
    QString log() const { return root.lootLog().text(); }

    // Runs the herbs ritual up to a sigil showing `shown` at (300, 400) for 5 s.
    void sigilOnScreen(const char* shown) {
        rituals.HerbRitualButton->click();
        // The first frame after the choice draws the wait, 30 to 180 s. Taking the minimum lets
        // the 30 s advance below end it.
        scene.rng().expect(30, 180, 30);
        scene.advance();
        // A draw of 0 from 0 to 1 shows the preferred type at once. A draw of 1 asks for a second
        // draw among all four types, so "Gold" takes 1 and then index 3.
        if (QString(shown) == "Herb") {
            scene.rng().expect(0, 1, 0);
        } else {
            // The order must match the one the sigil draws from, since the index found here
            // becomes the scripted draw.
            const QStringList drawn{"Wood", "Herb", "Ore", "Gold"};
            scene.rng().expect(0, 1, 1).expect(0, 3, drawn.indexOf(shown));
        }
        // On arrival x, y and the seconds on screen are drawn, in this order.
        scene.rng().expect(87, 630, 300).expect(161, 1045, 400).expect(3, 10, 5);
        scene.loop().advanceSeconds(30);
        // A failed ASSERT leaves only this helper; the calling test still goes on with its own
        // checks.
        ASSERT_EQ(sigil.Shown, 2);
    }
};

} // namespace

TEST_F(RitualsTest, WithoutManaTheRitualsLockAndComeBackIdle) {
    rituals.GoldRitualButton->click();
    root.Mana = 0;
    scene.advance();
    // Losing the mana must also undo the earlier choice of gold: the buttons are unchecked as well
    // as disabled, and the sigil forgets its preferred type.
    for (engine::Button* b : {rituals.GoldRitualButton, rituals.WoodRitualButton,
                              rituals.HerbRitualButton, rituals.OreRitualButton}) {
        EXPECT_TRUE(b->disabled());
        EXPECT_FALSE(b->checked());
    }
    EXPECT_TRUE(rituals.DisableRitualButton->checked());
    EXPECT_TRUE(rituals.NoMana->visible());
    EXPECT_EQ(sigil.RitualRunning, 0);
    EXPECT_EQ(sigil.PreferredType, "");

    root.Mana = 5;
    scene.advance(60); // no ritual runs, so no wait is drawn
    EXPECT_FALSE(rituals.GoldRitualButton->disabled());
    EXPECT_FALSE(rituals.NoMana->visible());
    EXPECT_EQ(sigil.RitualRunning, 0);
    scene.rng().expectAllUsed();
}

TEST_F(RitualsTest, ChoosingHerbsNamesItAndMarksTheHerbsRow) {
    const QPointF herbsBase = root.characterStats().Herbs->position();
    rituals.HerbRitualButton->click();
    EXPECT_TRUE(rituals.HerbRitualButton->checked());
    EXPECT_FALSE(rituals.DisableRitualButton->checked());
    // With a wait of 100 s no sigil can come in the two half seconds this test runs, so no further
    // draws need a script.
    scene.rng().expect(30, 180, 100);
    scene.loop().advanceSeconds(0.5);
    EXPECT_EQ(sigil.RitualCallout->text(), "[font_size=25][color=pink]Ritual: Herb");
    EXPECT_EQ(rituals.indicator().position(), QPointF(7, 747));
    // The row of the chosen resource moves 20 to the right and must return to exactly its base
    // afterwards, so that repeated choices do not add up.
    EXPECT_EQ(root.characterStats().Herbs->position(), herbsBase + QPointF(20, 0));

    rituals.DisableRitualButton->click();
    scene.loop().advanceSeconds(0.5);
    EXPECT_EQ(sigil.RitualCallout->text(), "[font_size=25][color=pink]Ritual: None");
    EXPECT_EQ(root.characterStats().Herbs->position(), herbsBase);
    EXPECT_EQ(rituals.indicator().position(), challenges::RitualIndicator::kOffScreen);
    scene.rng().expectAllUsed();
}

TEST_F(RitualsTest, ASigilComesFadesInLeavesAndTheNextWaitIsDrawn) {
    sigilOnScreen("Herb");
    EXPECT_EQ(sigil.CurrentType, "Herb");
    EXPECT_EQ(sigil.texture(), "assets/herbicon.png");
    EXPECT_EQ(sigil.position(), QPointF(300, 400));
    EXPECT_EQ(scene.platform().vibrations, QList<int>{200});
    const double before = sigil.modulate().alphaF();
    scene.advance(10);
    // Ten frames add 0.2, which is 0.02 a frame, up to full opacity. The tolerance of 0.01 is half
    // a frame's step, so one frame too many or too few would show.
    EXPECT_NEAR(sigil.modulate().alphaF(), std::min(1.0, before + 0.2), 0.01);

    // It leaves after its 5 s; the next frame draws the next wait.
    scene.rng().expect(30, 180, 180);
    // Ten frames of the 5 s have already passed, so the sigil leaves shortly before this advance
    // ends and a frame remains in which the new wait is drawn.
    scene.loop().advanceSeconds(5);
    EXPECT_EQ(sigil.position(), RitualSigil::kOffScreen);
    EXPECT_EQ(sigil.modulate().alphaF(), 0);
    EXPECT_EQ(sigil.Shown, 1);
    EXPECT_DOUBLE_EQ(sigil.Timer->waitTime(), 180);
    scene.rng().expectAllUsed();
}

TEST_F(RitualsTest, TheRightSigilSummonsPowerTimesFifty) {
    sigilOnScreen("Herb");
    sigil.CollectSigil->click();
    // The starting Power of 10 times 50 gives 500.
    EXPECT_EQ(root.Herbs, 500);
    EXPECT_TRUE(log().endsWith("\n[color=pink]Summoned 500 Herb[/color]"));
    EXPECT_EQ(sigil.position(), RitualSigil::kOffScreen);
    EXPECT_EQ(sigil.Shown, 0);
    EXPECT_FALSE(sigil.DespawnTimer->running());
}

TEST_F(RitualsTest, ArcaneWispDoublesTheSummon) {
    root.ActivePet = "Arcane Wisp";
    root.lootLogFiltering().PetActivation = 0; // only the wood ritual's line needs it
    sigilOnScreen("Herb");
    // The pet's chance is drawn at the tap, after the arrival draws, so it is scripted only once
    // the sigil is up.
    scene.rng().expect(0, 99, 40); // at most 4 x 10
    sigil.CollectSigil->click();
    EXPECT_EQ(root.Herbs, 1000);
    EXPECT_TRUE(log().endsWith("\n[color=white]Arcane wisp doubles your ritual rewards[/color]"));
    scene.rng().expectAllUsed();
}

TEST_F(RitualsTest, AWrongSigilWastesATenthOfTheMana) {
    root.Mana = 95;
    sigilOnScreen("Gold");
    sigil.CollectSigil->click();
    // A tenth of 95 is 9.5, of which the whole part is taken: 95 - 9 = 86, matching the 9 in the
    // log.
    EXPECT_EQ(root.Mana, 86);
    EXPECT_EQ(root.Gold, 0);
    EXPECT_TRUE(log().endsWith("\n[color=pink]Wasted 9 Mana[/color]"));
}

// The tap button stays in the model while the sigil is off screen: a second tap in the
// frame of the first, or one during the wait for the next sigil, finds no sigil there.
TEST_F(RitualsTest, ASigilIsCollectedOnceAndOnlyWhileItIsOnScreen) {
    struct Case {
        const char* shown;
        qint64 herbs, mana;
    };
    // A second paid tap would show as 1000 herbs in the first case and as 81 mana in the second.
    for (const Case& c : {Case{"Herb", 500, 100}, Case{"Gold", 0, 90}}) {
        SCOPED_TRACE(c.shown);
        root.Herbs = 0;
        root.Mana = 100;
        sigilOnScreen(c.shown);
        sigil.CollectSigil->click();
        sigil.CollectSigil->click();
        // The frame after a collection starts the next wait. The third tap falls into that wait,
        // with Shown at 1.
        scene.rng().expect(30, 180, 60);
        scene.advance();
        ASSERT_EQ(sigil.Shown, 1);
        sigil.CollectSigil->click();
        EXPECT_EQ(root.Herbs, c.herbs);
        EXPECT_EQ(root.Mana, c.mana);
        // Stopping the ritual lets the next case begin with a fresh choice of herbs and its own
        // wait.
        rituals.DisableRitualButton->click();
        scene.rng().expectAllUsed();
    }
}

TEST_F(RitualsTest, ASigilLeftAfterTheRitualStopsGivesAndCostsNothing) {
    sigilOnScreen("Herb");
    rituals.DisableRitualButton->click();
    // Stopping the ritual does not remove a sigil already on screen; the tap does, without reward
    // or loss.
    EXPECT_EQ(sigil.position(), QPointF(300, 400));
    sigil.CollectSigil->click();
    EXPECT_EQ(root.Herbs, 0);
    EXPECT_EQ(root.Mana, 100);
    EXPECT_EQ(sigil.position(), RitualSigil::kOffScreen);
    // 200 s is longer than the longest wait of 180 s, so a wait still running would have ended by
    // now.
    scene.loop().advanceSeconds(200); // no new wait while no ritual runs
    scene.rng().expectAllUsed();
}

TEST_F(RitualsTest, SoulPreviewShowsCountsAndATiersDetails) {
    root.Souls["Empty"] = 7;
    scene.loop().advanceSeconds(1.1);
    EXPECT_EQ(rituals.EmptySouls->text(), "[center][img=50x50]assets/souls/t0soul.png[/img]7");
    // A count of zero is written in light gray, while a count above zero, such as the 7 before it,
    // gets no colour tag.
    EXPECT_EQ(rituals.TerraSouls->text(),
              "[center][img=50x50]assets/souls/t2Osoul.png[/img][color=lightgray]0");

    rituals.TerraButton->click();
    EXPECT_TRUE(rituals.TierChooser->visible());
    // Details open in two steps: the soul's button shows the tier chooser, and only a tier fills
    // the text.
    EXPECT_FALSE(rituals.Details->visible());
    rituals.TierButton2->click();
    EXPECT_TRUE(rituals.Details->visible());
    EXPECT_EQ(rituals.Details->text(),
              "[center]Tier 2 Terra Soul\n\n[img=100x100]assets/souls/t2Osoul.png[/img]100"
              "[font_size=25]\n\nCost: 100000000 Ore & Blank Runes\nRelease Time: 10m\n"
              "Passive Effect: +20% Wood gain");
    // Looking at a tier spends nothing: Ore would not stay at 0 if the cost were charged.
    EXPECT_EQ(root.Ore, 0);
}
