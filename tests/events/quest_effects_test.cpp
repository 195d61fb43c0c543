/*
 * Drives the quest chains' stage fields on root and watches the effects that follow them:
 * backdrops, Omen lines with their hint timer, turning shines and stars, and drifting bars. In
 * most tests a stage is written directly and a frame is run, since the effects read the stage on
 * their update. The Omen lines are the exception, as the start and finish events also switch them
 * at once. Effects whose backdrop is hidden don't move, so the motion tests set a stage first.
 */
#include "core/loot_log_filtering.h"
#include "event_fixture.h"
#include "events/quest_effects.h"

using events::QuestEffects;

namespace {

struct QuestEffectsTest : EventTest {
    // of() has to find the effects under root, as its result is dereferenced at once. root belongs
    // to the base class and so exists by now.
    QuestEffects& fx = *QuestEffects::of(root);

    QuestEffectsTest() {
        // No timed event may interrupt the long runs below.
        event.RandomEventTimer->stop();
    }

    // Counts over the whole log so far, so it never drops back between expiries within a test.
    int hints() const { return int(log().count(QStringLiteral("REALITY WARPS"))); }

    // Runs frames up to and including the next expiry of the Omen hint timer.
    void nextHint() {
        runUpTo(*fx.scanlines->HintTimer);
        scene.advance();
    }
};

TEST_F(QuestEffectsTest, BackdropsFollowTheirChainsStage) {
    // Pointers to members let one loop write the stage of any chain and look at the backdrop that
    // goes with it.
    struct Case {
        qint64 core::GameManager::*stage;
        engine::Control* QuestEffects::*backdrop;
    };
    const Case cases[] = {
        {&core::GameManager::BeastialQuest, &QuestEffects::BeastVine},
        {&core::GameManager::RadiantQuest, &QuestEffects::RadiantContainer},
        {&core::GameManager::CelestialQuest, &QuestEffects::CelestialStars},
    };
    for (const Case& c : cases) {
        engine::Control* backdrop = fx.*c.backdrop;
        EXPECT_FALSE(backdrop->visible()) << backdrop->name().toStdString();
        // Only stage 1 shows the backdrop. Going back from 2 to 1 proves that visibility is worked
        // out anew from the stage and isn't switched off for good.
        for (auto [stage, shown] : {std::pair{1, true}, {2, false}, {1, true}, {3, false}}) {
            root.*c.stage = stage;
            scene.advance();
            EXPECT_EQ(backdrop->visible(), shown) << backdrop->name().toStdString() << stage;
        }
        root.*c.stage = 0;
        scene.advance();
        EXPECT_FALSE(backdrop->visible());
    }
}

TEST_F(QuestEffectsTest, OmenLinesShowFromTheStartEventThroughStageTwoUntilTheSteed) {
    EXPECT_FALSE(fx.scanlines->visible());
    EXPECT_FALSE(fx.RedGlow->visible());

    // The start event shows them the moment it opens, before any update.
    event.VoidQuestStart();
    // Checked without running a frame, so the event itself has to show them.
    EXPECT_TRUE(fx.scanlines->visible());
    EXPECT_TRUE(fx.RedGlow->visible());

    root.OmenQuest = 2;
    scene.advance(3);
    EXPECT_TRUE(fx.scanlines->visible());
    EXPECT_TRUE(fx.RedGlow->visible());

    closeEvent();
    event.VoidQuestFinish();
    typeStory();
    rng.expect(300, 1800, 1000);
    event.Option2->press();
    EXPECT_EQ(root.OmenQuest, 3);
    // Again no frame has run: the press both sets stage 3 and hides the lines. The updates that
    // follow must not bring them back.
    EXPECT_FALSE(fx.scanlines->visible());
    EXPECT_FALSE(fx.RedGlow->visible());
    scene.advance(3);
    EXPECT_FALSE(fx.scanlines->visible());
}

TEST_F(QuestEffectsTest, StageOneAfterALoadShowsTheOmenLinesOnTheNextUpdate) {
    root.OmenQuest = 1;
    scene.advance();
    EXPECT_TRUE(fx.scanlines->visible());
    EXPECT_TRUE(fx.RedGlow->visible());
}

TEST_F(QuestEffectsTest, OmenHintEverySecondExpiryAwayFromTheVoid) {
    root.OmenQuest = 1;
    root.Location = QStringLiteral("Hills");
    // Three expiries go warped, plain, warped. The line is written on entering the warped phase,
    // so the count reads 1, 1, 2.
    nextHint();
    EXPECT_TRUE(fx.scanlines->warped());
    EXPECT_EQ(hints(), 1);
    EXPECT_TRUE(log().endsWith(
        "\n[color=red][shake rate=20.0 level=5 connected=1]REALITY WARPS AS HE DRAWS EVER NEARER."
        "\n\nSEEK HIM WHERE SHE WITHOUT A VISAGE CAN BE FOUND.[/shake][/color]"));
    nextHint();
    EXPECT_FALSE(fx.scanlines->warped());
    EXPECT_EQ(hints(), 1);
    nextHint();
    EXPECT_EQ(hints(), 2);

    // In the Void neither a line nor a change of phase.
    root.Location = QStringLiteral("Void");
    // Outside the Void the first of these two would have turned the phase back and the second
    // would have written a third line.
    nextHint();
    nextHint();
    EXPECT_TRUE(fx.scanlines->warped());
    EXPECT_EQ(hints(), 2);
}

TEST_F(QuestEffectsTest, HintsOffStillAlternateThePhase) {
    root.OmenQuest = 1;
    root.Location = QStringLiteral("Forest");
    // Switches off only the log line; the phase goes on changing at each expiry.
    root.lootLogFiltering().QuestHints = 0;
    nextHint();
    EXPECT_TRUE(fx.scanlines->warped());
    nextHint();
    EXPECT_FALSE(fx.scanlines->warped());
    EXPECT_EQ(hints(), 0);
}

TEST_F(QuestEffectsTest, HintsBeginOnceTheChainStartsAfterAnIdleExpiry) {
    // An expiry before the chain starts does nothing, and the cycle carries on.
    nextHint();
    EXPECT_FALSE(fx.scanlines->warped());
    root.OmenQuest = 1;
    root.Location = QStringLiteral("Hills");
    // The idle expiry didn't use up a phase. Had it done so, this one would be the quiet half and
    // the count would stay at 0.
    nextHint();
    EXPECT_EQ(hints(), 1);
}

TEST_F(QuestEffectsTest, ShinesAndStarsTurnAFifthOfADegreeEachFrame) {
    root.RadiantQuest = root.CelestialQuest = 1;
    // One frame lets the backdrops appear before the angles are noted, because hidden ones don't
    // turn.
    scene.advance();
    const double before[] = {fx.shines[0]->rotation(), fx.shines[1]->rotation()};
    scene.advance(60);
    EXPECT_EQ(fx.shines[0]->Direction, 1);
    // 60 * 0.2 = 12 degrees. Direction 1 adds to the angle and 0 takes away from it.
    EXPECT_NEAR(fx.shines[0]->rotation() - before[0], 12, 1e-9);
    EXPECT_EQ(fx.shines[1]->Direction, 0);
    EXPECT_NEAR(fx.shines[1]->rotation() - before[1], -12, 1e-9);
    const double star = fx.stars[0]->rotation();
    scene.advance(5);
    // A star's direction isn't fixed here, so the sign is taken from the star itself; five frames
    // make 5 * 0.2 = 1 degree.
    EXPECT_NEAR(fx.stars[0]->rotation() - star, fx.stars[0]->Direction == 1 ? 1 : -1, 1e-9);
}

TEST_F(QuestEffectsTest, StarTakesItsScaleThenItsPlaceFromTheRandomSource) {
    // The order matters: scale first, used for both axes, then x, then y. A draw made in another
    // order would not meet the range expected for it.
    rng.expect(1, 4, 3).expect(0, 720, 500).expect(100, 1000, 640);
    events::Star star(root, QStringLiteral("Star"), nullptr, 1);
    EXPECT_EQ(star.scale(), QPointF(3, 3));
    EXPECT_EQ(star.position(), QPointF(500, 640));
    rng.expectAllUsed();
}

TEST_F(QuestEffectsTest, HiddenBackdropsStandStill) {
    // All stages are left at their start, so no backdrop is showing.
    const double shine = fx.shines[0]->rotation();
    const double star = fx.stars[0]->rotation();
    const double bar = fx.bars->TopBar->value();
    scene.advance(30);
    EXPECT_EQ(fx.shines[0]->rotation(), shine);
    EXPECT_EQ(fx.stars[0]->rotation(), star);
    EXPECT_EQ(fx.bars->TopBar->value(), bar);
}

TEST_F(QuestEffectsTest, BarsDriftApartAndRestAtTheirEnds) {
    root.RadiantQuest = 1;
    events::ProgressBars& bars = *fx.bars;
    bars.TopBar->setMaxValue(1);
    bars.TopBar->setValue(1);
    bars.BottomBar->setMaxValue(1);
    bars.BottomBar->setValue(0);
    scene.advance(4);
    // Each bar moves 0.1 a frame: four frames take the top from 1 to 0.6 and the bottom from 0 to
    // 0.4.
    EXPECT_NEAR(bars.TopBar->value(), 0.6, 1e-9);
    EXPECT_NEAR(bars.BottomBar->value(), 0.4, 1e-9);
    // Twenty frames would carry the bars 2.0 further, well past their ends, so the exact 0 and 1
    // below show that they are held there.
    scene.advance(20);
    EXPECT_EQ(bars.TopBar->value(), 0);
    EXPECT_EQ(bars.BottomBar->value(), 1);
}

} // namespace
