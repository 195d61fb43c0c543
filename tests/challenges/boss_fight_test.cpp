// The sigil memory fight: the get-ready pause, the shown sequence, taps, hits and defeats.
#include "boss_scene.h"
#include "challenges/crucible.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "engine/rich_label.h"
#include "events/random_event.h"
#include "shell/settings.h"

#include <gtest/gtest.h>

using testing_support::BossScene;

namespace {
// A sigil's modulate shows its state: white while it is being shown, dark grey in between.
const QColor kLit = QColor::fromRgbF(1, 1, 1, 1);
const QColor kDark = QColor::fromRgbF(0.2f, 0.2f, 0.2f, 1);

struct FightScene : BossScene {
    // Each test therefore starts inside the get-ready pause, with the boss already faced.
    FightScene() { faceSnorg(); }
    engine::RichLabel& label(const char* name) {
        return find<engine::RichLabel>(QStringLiteral("Canvas/Bosses/BossFight/") + name);
    }
    QString log() { return root().lootLog().text(); }
};
} // namespace

TEST(BossFight, FacingCountsDownThenShowsEachSigilForAQuarterSecond) {
    FightScene s;
    challenges::Bosses& b = s.bosses();
    EXPECT_EQ(b.Spawning, 3);
    // The random event timer is held for as long as the fight lasts.
    EXPECT_TRUE(s.root().randomEvent().RandomEventTimer->paused());
    EXPECT_EQ(s.label("Instructions").text(), "Memorize!");

    // The get-ready label counts 3, 2, 1 and is gone the last half second of the pause.
    s.rng().expect(0, 8, 4).expect(0, 8, 4);
    QStringList counts;
    int hiddenFrames = 0;
    // The pause lasts three seconds, or 180 frames. The loop stops one short, because frame 180
    // already lights the first sigil.
    for (int frame = 0; frame < 179; ++frame) {
        s.advance();
        engine::RichLabel& getReady = s.label("GetReady");
        if (!getReady.visible())
            ++hiddenFrames;
        else if (counts.isEmpty() || counts.last() != getReady.text())
            counts << getReady.text();
    }
    EXPECT_EQ(counts, QStringList({"Get ready\n3", "Get ready\n2", "Get ready\n1"}));
    // Half a second is 30 frames, the last of which falls outside the loop. The tolerance of 1
    // allows for rounding in the sum of the frame times.
    EXPECT_NEAR(hiddenFrames, 29, 1);
    EXPECT_TRUE(s.find<engine::Control>("Canvas/Bosses/BossFight").visible());
    EXPECT_FALSE(s.find<engine::Control>("Canvas/Bosses/FaceBoss").visible());
    EXPECT_FALSE(s.find<engine::Control>("Canvas/Bosses/BossFight/TimeSplash").visible());
    EXPECT_TRUE(b.ChosenSigils.isEmpty());

    s.advance();
    EXPECT_EQ(s.sigil(5).modulate(), kLit);
    EXPECT_EQ(b.ChosenSigils.size(), 1);
    // Fifteen frames are a quarter second: each sigil is lit that long, with as long a dark gap
    // before the next, so that a repeated sigil can be told from one long flash.
    s.advance(15);
    EXPECT_EQ(s.sigil(5).modulate(), kDark);
    s.advance(15);
    EXPECT_EQ(s.sigil(5).modulate(), kLit) << "the same sigil may come twice in a row";
    // Input opens only when the last sigil has gone dark, 45 frames after the first one lit up.
    EXPECT_EQ(b.Repeating, 0);
    s.advance(15);
    EXPECT_EQ(b.Repeating, 1);
    EXPECT_EQ(s.label("Instructions").text(), "Tap sigils in order!");
    s.rng().expectAllUsed();

    // Both taps are needed, on the same sigil.
    s.sigil(5).click();
    s.advance();
    EXPECT_EQ(b.BossHealth, 80) << "one sigil still to tap";
    s.sigil(5).click();
    // The hit is drawn in the frame after the last tap, not by the tap, so the draw can still be
    // scripted here. It takes the boss from 80 to 73.
    s.rng().expect(5, 10, 7);
    s.advance();
    EXPECT_EQ(b.BossHealth, 73);
    EXPECT_TRUE(s.log().endsWith("\n[color=red]Dealt 7 damage to Snorg[/color]"));
    EXPECT_EQ(b.Repeating, 0);
    EXPECT_EQ(b.NumberOfIcons, 2);
    EXPECT_EQ(s.label("Instructions").text(), "Memorize!");

    // The next sequence follows at once, without a get-ready pause.
    s.rng().expect(0, 8, 0).expect(0, 8, 8);
    s.advance(15);
    EXPECT_EQ(s.sigil(1).modulate(), kLit);
    s.advance(45);
    EXPECT_EQ(b.Repeating, 1);
    s.rng().expectAllUsed();
}

TEST(BossFight, TapsOutsideTheInputAreIgnored) {
    FightScene s;
    s.sigil(1).click(); // the get-ready pause
    s.rng().expect(0, 8, 0).expect(0, 8, 1);
    s.advance(180);
    // Sigil 1 would be the right first answer, so a tap that counted would shorten ChosenSigils;
    // the size of 2 below shows that it did not.
    s.sigil(1).click(); // while shown
    s.advance(59);
    EXPECT_EQ(s.bosses().Lives, 3);
    EXPECT_EQ(s.bosses().ChosenSigils.size(), 2);
    EXPECT_EQ(s.bosses().Repeating, 1);
}

TEST(BossFight, ThreeWrongTapsHealTheBossAndStartOverAfterTheGetReadyPause) {
    FightScene s;
    challenges::Bosses& b = s.bosses();
    s.showSequence({1, 2});
    // Lowered from 80, so that the healing can be seen.
    b.BossHealth = 30;
    // A right tap first, so that the defeat also has a half-answered sequence to clear.
    s.sigil(1).click();
    for (int i = 0; i < 3; ++i)
        s.sigil(9).click();
    // The taps use up the lives at once, but the defeat itself waits for the next frame.
    EXPECT_EQ(b.Lives, 0);
    // The defeat's sequence draws a damage that it does not deal.
    s.rng().expect(5, 10, 9);
    s.advance();
    EXPECT_EQ(b.BossHealth, 80);
    EXPECT_EQ(b.Lives, 3);
    EXPECT_EQ(b.Dead, 0);
    EXPECT_EQ(s.label("Lives").text(), "Lives: 3/3");
    EXPECT_TRUE(s.log().endsWith("\n [color=red]Defeated by Snorg[/color]"));
    EXPECT_FALSE(s.log().contains("Dealt"));
    EXPECT_TRUE(b.ChosenSigils.isEmpty());

    s.advance();
    EXPECT_EQ(s.label("GetReady").text(), "Get ready\n3");
    s.showSequence({3, 3});
    EXPECT_EQ(b.Repeating, 1);
    s.rng().expectAllUsed();
}

TEST(BossFight, VibrationByRowAndSetting) {
    struct Case {
        int expected; // the sigil the sequence asks for
        int tapped;
        qint64 bossVib;
        QList<int> buzz;
    };
    // The length depends on the sigil tapped and on whether it was right: sigil 2 gives 50 when
    // right and 100 when wrong, and sigil 7 the reverse. With the setting at 0 neither buzzes.
    for (const Case& c : {Case{2, 2, 1, {50}}, Case{1, 2, 1, {100}}, Case{7, 7, 1, {100}},
                          Case{1, 7, 1, {50}}, Case{1, 7, 0, {}}, Case{2, 2, 0, {}}}) {
        FightScene s;
        s.root().settings().BossVib = c.bossVib;
        s.showSequence({c.expected, c.expected});
        // Drops any vibration recorded during the setup, so the list holds only that of the tap.
        s.platform().vibrations.clear();
        s.sigil(c.tapped).click();
        EXPECT_EQ(s.platform().vibrations, c.buzz) << c.expected << " " << c.tapped;
    }
}

TEST(BossFight, TheLastHitsTooAndTheLogShowsTheDrawnDamageOnce) {
    FightScene s;
    s.root().ActivePet = QStringLiteral("The Last");
    s.showSequence({4, 6});
    s.sigil(4).click();
    s.sigil(6).click();
    // The pet repeats the drawn damage: 80 - 6 - 6 = 68, while the log names the 6 once.
    s.rng().expect(5, 10, 6).expect(0, 99, 40); // 40 <= 4 x 10
    s.advance();
    EXPECT_EQ(s.bosses().BossHealth, 68);
    EXPECT_EQ(s.log().count("Dealt 6 damage"), 1);
    EXPECT_TRUE(s.log().contains("\nThe Last punches the boss for extra damage"));

    // The false goes with a sequence that follows a hit and so has no get-ready pause.
    s.showSequence({4, 6}, false);
    s.sigil(4).click();
    s.sigil(6).click();
    // One above the pet's limit of 40, so only the plain hit lands: 68 - 6 = 62.
    s.rng().expect(5, 10, 6).expect(0, 99, 41);
    s.advance();
    EXPECT_EQ(s.bosses().BossHealth, 62);
    s.rng().expectAllUsed();
}

TEST(BossFight, DamageFilterOffHidesHitsButNotTheDefeat) {
    FightScene s;
    s.root().lootLogFiltering().BossDamage = 0;
    s.showSequence({1, 2});
    s.sigil(1).click();
    s.sigil(2).click();
    s.rng().expect(5, 10, 5);
    s.advance();
    EXPECT_EQ(s.bosses().BossHealth, 75);
    s.showSequence({1, 2}, false);
    // Sigil 3 is not in the sequence, so each tap costs one of the three lives.
    for (int i = 0; i < 3; ++i)
        s.sigil(3).click();
    s.rng().expect(5, 10, 5);
    s.advance();
    EXPECT_FALSE(s.log().contains("Dealt"));
    EXPECT_TRUE(s.log().contains("Defeated by Snorg"));
}

// An ascension in the middle of a fight ends the fight: its pause of the event timer and its
// sigils go with it, so the new run is not left waiting for a kill that cannot come.
TEST(BossFight, AnAscensionEndsTheFightWithItsPause) {
    FightScene s;
    s.showSequence({1, 2});
    ASSERT_EQ(s.bosses().Repeating, 1);
    // Gear and demand are written directly to make the ascension available without playing up to
    // it.
    for (auto& slot : s.root().Slots)
        slot.second = 16777216;
    s.root().crucible().WhichDemand = 13;
    s.rng().fallBackTo(7);
    s.advance();
    // Ascending takes two clicks, the request and its confirmation.
    s.root().crucible().AscendButton->click();
    s.root().crucible().YesAscend->click();
    s.advance();
    EXPECT_EQ(s.bosses().Spawning, 0);
    // Checked apart from the timer below, since a pause can have several owners: this one proves
    // that the fight let go, the next that nobody else holds the timer.
    EXPECT_FALSE(s.root().holds().holds(core::HoldOwner::BossFight, core::Held::EventTimer));
    EXPECT_FALSE(s.root().randomEvent().RandomEventTimer->paused());
    EXPECT_FALSE(s.bosses().BossIconTimer->running());
    EXPECT_TRUE(s.bosses().ChosenSigils.isEmpty());
}
