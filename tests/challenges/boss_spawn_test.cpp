// The boss list, the choice of a boss and its spawn countdown against the clock.
#include "boss_scene.h"
#include "challenges/boss_roster.h"
#include "core/character_stats.h"
#include "engine/rich_label.h"

#include <gtest/gtest.h>

using testing_support::BossScene;
using testing_support::TestScene;

namespace {
// Expected strings in these tests carry the label's markup tags, so a change of colour or font
// size fails them just as a change of wording does.
QString text(TestScene& s, const char* path) {
    return s.find<engine::RichLabel>(QString::fromLatin1(path)).text();
}
bool shown(TestScene& s, const char* path) {
    return s.find<engine::Control>(QString::fromLatin1(path)).visible();
}
} // namespace

TEST(BossList, RegionsOpenTheFirstSixAndGearTheOtherSix) {
    TestScene s;
    s.advance();
    // The plain TestScene is used here because BossScene opens the Hills in its constructor, and
    // this check needs the state before that: not even boss 1 is listed.
    EXPECT_FALSE(s.root().bosses().bossButton(1)->visible());
    s.root().Hills = 1; // as every record holds it
    s.advance();
    // Each visible() adds 0 or 1. Counting over all twelve buttons catches a boss that turns up
    // unasked, which checking the expected button alone would miss.
    auto visibleCount = [&s] {
        int n = 0;
        for (int k = 1; k <= 12; ++k)
            n += s.root().bosses().bossButton(k)->visible();
        return n;
    };
    EXPECT_EQ(visibleCount(), 1);
    EXPECT_TRUE(s.root().bosses().bossButton(1)->visible());

    // The Desert brings in boss 4, not boss 2: button numbers do not follow the order in which
    // regions are opened here.
    s.root().Desert = 1;
    s.advance();
    EXPECT_TRUE(s.root().bosses().bossButton(4)->visible());
    EXPECT_EQ(visibleCount(), 2);

    // Every slot must reach the boss's gear level: one slot short keeps it out.
    for (auto& slot : s.root().Slots)
        slot.second = 16384;
    // Set after the loop, which would overwrite it. With the other slots at 16384 the Ring alone
    // decides: 4096 is enough for boss 7 and too low for boss 8.
    s.root().Slots[QStringLiteral("Ring")] = 4096;
    s.advance();
    EXPECT_TRUE(s.root().bosses().bossButton(7)->visible());
    EXPECT_FALSE(s.root().bosses().bossButton(8)->visible());

    // Once shown, a boss stays in the list when the gear falls back.
    for (auto& slot : s.root().Slots)
        slot.second = 1;
    s.advance();
    EXPECT_TRUE(s.root().bosses().bossButton(7)->visible());
    // The three are boss 1 from the Hills, boss 4 from the Desert and boss 7, which stays although
    // its gear is gone.
    EXPECT_EQ(visibleCount(), 3);
}

TEST(BossSpawn, ChoosingSnorgSetsItsFightAndSpawnsForAMinute) {
    BossScene s;
    const double chosenAt = double(s.clock().unixTime());
    // 437 and 3 differ from the helper's defaults of 400 and 1, so Granted and LootRolls can only
    // match if they come from the scripted draws.
    s.chooseSnorg(437, 3);
    challenges::Bosses& b = s.bosses();
    EXPECT_EQ(b.CurrentBoss, 1);
    EXPECT_EQ(b.Spawning, 1);
    EXPECT_EQ(b.StartBar, chosenAt);
    EXPECT_EQ(b.MaxBar, chosenAt + 60);
    EXPECT_EQ(b.BossHealth, 80);
    EXPECT_EQ(b.BossMaxHealth, 80);
    EXPECT_EQ(b.Granted, 437);
    EXPECT_EQ(b.LootRolls, 3);
    EXPECT_EQ(b.GearTier, 1);
    EXPECT_EQ(b.NumberOfIcons, 2);
    s.rng().expectAllUsed();

    // The fight's fields are already set by the click itself; the panels and texts are read after
    // one frame has run.
    s.advance();
    EXPECT_FALSE(shown(s, "Canvas/Bosses/BossList"));
    EXPECT_FALSE(shown(s, "Canvas/Bosses/SpawnBoss"));
    EXPECT_FALSE(shown(s, "Canvas/Bosses/Label2"));
    EXPECT_TRUE(shown(s, "Canvas/Bosses/BossSpawner"));
    EXPECT_EQ(text(s, "Canvas/Bosses/BossSpawner/BossName"), "[center]Snorg");
    EXPECT_EQ(s.find<engine::Sprite>("Canvas/Bosses/BossSpawner/BossSprite").texture(),
              "assets/creature_044.png");
    EXPECT_EQ(text(s, "Canvas/CharacterStats/BossStatus"),
              "[font_size=30][center]Boss Status:\nSpawning");
    EXPECT_TRUE(shown(s, "Canvas/CharacterStats/BossStatus"));
    EXPECT_EQ(text(s, "Canvas/CharacterStats/BossLabel"), "60 sec");

    // Exactly 60 seconds on, the clock equals MaxBar and the boss is still spawning, so the
    // comparison is strict. Running a frame does not move this clock: the frame above would
    // otherwise have pushed it past the arrival already.
    s.clock().advance(60);
    s.advance();
    EXPECT_EQ(b.Spawning, 1) << "ready only once the clock is past the arrival";
    s.clock().advanceMs(20);
    s.advance();
    EXPECT_EQ(b.Spawning, 2) << "ready within a frame of the arrival, not on the next second";
    // From here on MaxBar holds a fixed constant and no longer an arrival time. Code that reads it
    // as a time has to look at Spawning first.
    EXPECT_EQ(b.MaxBar, challenges::Bosses::kReadyMaxBar);
    EXPECT_EQ(b.CurrentBar, 1);
    EXPECT_TRUE(shown(s, "Canvas/Bosses/FaceBoss"));
    EXPECT_TRUE(shown(s, "Canvas/Bosses/FightBoss"));
    EXPECT_FALSE(shown(s, "Canvas/Bosses/BossSpawner"));
    EXPECT_FALSE(shown(s, "Canvas/CharacterStats/BossLabel"));
    EXPECT_EQ(text(s, "Canvas/CharacterStats/BossStatus"),
              "[font_size=30][center]Boss Status:\n[color=red]Ready");
    EXPECT_EQ(text(s, "Canvas/Bosses/FightBoss/BossName"), "[center][font_size=45]Snorg");
}

// The spawn runs on real seconds: one chosen half-way through a second turns ready sixty
// seconds later, not at the next whole second after that.
TEST(BossSpawn, ASpawnChosenBetweenTwoSecondsEndsOnTime) {
    // Chosen at half past a second, say 100.5, the spawn ends at 160.5. The clock is then read at
    // 159.5, 160.49 and 160.51: the first two still count down and the third is ready. A start cut
    // to whole seconds would give 100 and fail the StartBar check.
    BossScene s;
    s.clock().advanceMs(500);
    s.chooseSnorg();
    EXPECT_DOUBLE_EQ(s.bosses().StartBar, s.clock().unixTimeFine());
    EXPECT_DOUBLE_EQ(s.bosses().MaxBar, s.clock().unixTimeFine() + 60);
    s.clock().advanceMs(59'000);
    s.advance();
    EXPECT_EQ(text(s, "Canvas/Bosses/BossSpawner/BossSpawnTime"), "1 sec");
    s.clock().advanceMs(990);
    s.advance();
    // A hundredth of a second is left. The text drops the fraction and shows 0 while the state is
    // still 1, so "0 sec" does not mean ready.
    EXPECT_EQ(text(s, "Canvas/Bosses/BossSpawner/BossSpawnTime"), "0 sec");
    EXPECT_EQ(s.bosses().Spawning, 1);
    s.clock().advanceMs(20);
    s.advance();
    EXPECT_EQ(s.bosses().Spawning, 2);
}

TEST(BossSpawn, EachTrophyCutsAnyBossesSpawnByATwentieth) {
    struct Case {
        int boss;
        const char* button;
        int trophies;
        double seconds;
    };
    // The cuts add up and do not compound: twelve trophies take 12/20 off Snorg's 60 seconds,
    // leaving 24, where twelve successive cuts of 5% would leave about 32. Five trophies take a
    // quarter off 36000, leaving 27000, and with none the 7200 stays whole.
    for (const Case c : {Case{1, "RatKingButton", 12, 24}, Case{12, "TheFirstButton", 5, 27000},
                         Case{7, "NecrotisButton", 0, 7200}}) {
        BossScene s;
        // High gear in all slots lists the bosses that depend on gear. The frame that follows has
        // to run before the click, because the list is brought up to date there.
        for (auto& slot : s.root().Slots)
            slot.second = 4194304;
        for (int k = 1; k <= c.trophies; ++k)
            s.bosses().trophy(k) = 1;
        s.advance();
        // Bosses 7 to 12 give a fixed amount: only the resource rolls are drawn.
        if (c.boss <= 6) s.rng().expect(350, 500, 400);
        s.rng().expect(1, 3, 2);
        s.listButton(c.button).click();
        EXPECT_EQ(s.bosses().MaxBar - s.bosses().StartBar, c.seconds) << c.button;
        // Bosses are numbered from 1 while the roster is indexed from 0, hence the minus one.
        EXPECT_EQ(s.bosses().BossMaxHealth, challenges::bossRoster()[c.boss - 1].health);
    }
}

TEST(BossSpawn, CountdownTexts) {
    struct Case {
        double remaining;
        const char* shown;
    };
    // Fractions are dropped and a larger unit starts only beyond its boundary: 60 is still "60
    // sec" and 3600 still "60 min 0 sec". 3725.4 splits into 3600 + 120 + 5, and the form with
    // hours ends without "sec".
    for (const Case c :
         {Case{3725.4, "1 hr 2 min 5"}, Case{125, "2 min 5 sec"}, Case{42.7, "42 sec"},
          Case{60, "60 sec"}, Case{3600, "60 min 0 sec"}, Case{0.4, "0 sec"}}) {
        BossScene s;
        s.chooseSnorg();
        // Moving the arrival replaces walking the clock: the remaining time is worked out afresh
        // from MaxBar on the next frame, so one frame is enough to see each text.
        s.bosses().MaxBar = double(s.clock().unixTime()) + c.remaining;
        s.advance();
        EXPECT_EQ(text(s, "Canvas/Bosses/BossSpawner/BossSpawnTime"), c.shown) << c.remaining;
        EXPECT_EQ(text(s, "Canvas/CharacterStats/BossLabel"), c.shown) << c.remaining;
    }
}

// Chronos speeds up the spawn by pulling MaxBar earlier and leaves the clock alone. Sixty frames
// take off 0.96 seconds, which is 0.016 a frame, on top of the real second that passes in play.
// The tolerance is there because small steps taken from a number as large as a Unix time are
// rounded in a double.
TEST(BossSpawn, ChronosRunsTheCountdownAboutTwiceAsFast) {
    BossScene s;
    s.chooseSnorg();
    const double arrival = s.bosses().MaxBar;
    s.root().ChronosActive = 1;
    s.advance(60);
    EXPECT_NEAR(s.bosses().MaxBar, arrival - 0.96, 1e-5);
    s.root().ChronosActive = 2; // the cool-down does not help
    s.advance(60);
    EXPECT_NEAR(s.bosses().MaxBar, arrival - 0.96, 1e-5);
}

TEST(BossSpawn, ALoadedSpawnThatEndedMeanwhileIsReadyOnTheFirstFrame) {
    // The fields are filled in before start-up, the way a loaded record would leave them, so no
    // choice is made and no draw is scripted. The arrival lies 5000 seconds back, and a single
    // frame has to go from spawning to ready and show the matching panels.
    TestScene s(TestScene::Options{.beforeStartUp = [](TestScene& t) {
        challenges::Bosses& b = t.root().bosses();
        b.Spawning = 1;
        b.CurrentBoss = 3;
        b.BossHealth = b.BossMaxHealth = 1280;
        b.MaxBar = double(t.clock().unixTime()) - 5000;
    }});
    s.advance();
    EXPECT_EQ(s.root().bosses().Spawning, 2);
    EXPECT_TRUE(shown(s, "Canvas/Bosses/FaceBoss"));
    EXPECT_TRUE(shown(s, "Canvas/CharacterStats/BossStatus"));
    EXPECT_EQ(text(s, "Canvas/Bosses/FightBoss/BossName"), "[center][font_size=45]The Leviathan");
}

TEST(BossSpawn, ALoadedSpawnStillCountingShowsItsStatusAndCountdown) {
    TestScene s(TestScene::Options{.beforeStartUp = [](TestScene& t) {
        challenges::Bosses& b = t.root().bosses();
        b.Spawning = 1;
        b.CurrentBoss = 2;
        // Only MaxBar is given and StartBar is left alone: the countdown text needs nothing but
        // the arrival, and 125 seconds reads as 2 min 5 sec.
        b.MaxBar = double(t.clock().unixTime()) + 125;
    }});
    s.advance();
    EXPECT_TRUE(shown(s, "Canvas/CharacterStats/BossStatus"));
    EXPECT_EQ(text(s, "Canvas/CharacterStats/BossStatus"),
              "[font_size=30][center]Boss Status:\nSpawning");
    EXPECT_TRUE(shown(s, "Canvas/CharacterStats/BossLabel"));
    EXPECT_EQ(text(s, "Canvas/CharacterStats/BossLabel"), "2 min 5 sec");
    EXPECT_TRUE(shown(s, "Canvas/Bosses/BossSpawner"));
}

TEST(BossSpawn, CancellingReturnsToTheListWithNothingChosen) {
    BossScene s;
    s.chooseSnorg();
    s.advance();
    s.find<engine::Button>("Canvas/Bosses/BossSpawner/CancelSpawn").click();
    EXPECT_EQ(s.bosses().Spawning, 0);
    // Zero stands for no boss, since the numbering starts at 1. Cancelling clears it together with
    // the bar, so nothing of the dropped spawn carries over to the next choice.
    EXPECT_EQ(s.bosses().CurrentBoss, 0);
    EXPECT_EQ(s.bosses().StartBar, 0);
    EXPECT_EQ(s.bosses().CurrentBar, 0);
    s.advance();
    auto& spawn = s.find<engine::Button>("Canvas/Bosses/SpawnBoss");
    EXPECT_TRUE(spawn.visible());
    // With nothing chosen the spawn button serves as a prompt: it stays visible to carry the text
    // but cannot be pressed.
    EXPECT_TRUE(spawn.disabled());
    EXPECT_EQ(spawn.text(), "Select a boss to spawn");
    EXPECT_TRUE(shown(s, "Canvas/Bosses/BossList"));
    EXPECT_TRUE(s.listButton("RatKingButton").visible());
    EXPECT_FALSE(shown(s, "Canvas/Bosses/BossSpawner"));
    EXPECT_FALSE(shown(s, "Canvas/CharacterStats/BossStatus"));
    EXPECT_FALSE(shown(s, "Canvas/CharacterStats/BossLabel"));
    EXPECT_EQ(text(s, "Canvas/Bosses/Label2"), "Boss Kills: 0");
}

// The list and the cancel button stay in the model while their views are hidden: a press on
// them while a boss is under way neither restarts its spawn nor drops a ready boss or a fight
// (whose pause of the event timer only its kill gives back).
TEST(BossSpawn, ABossUnderWayIsNotRestartedOrDroppedFromItsHiddenButtons) {
    BossScene s;
    challenges::Bosses& b = s.bosses();
    auto& cancel = s.find<engine::Button>("Canvas/Bosses/BossSpawner/CancelSpawn");
    s.chooseSnorg();
    const double readyAt = b.MaxBar;
    s.clock().advance(30);
    s.advance();
    // Half the minute has passed, so a restarted spawn would move MaxBar 30 seconds later. No
    // draws are scripted for this press either, as it must not roll new rewards.
    s.listButton("RatKingButton").click();
    EXPECT_EQ(b.MaxBar, readyAt);

    // Both hidden buttons pressed: the boss stays in the state it was in.
    auto pressBoth = [&](qint64 state) {
        // A failed ASSERT leaves only this lambda, not the test, so the lines after the call still
        // run.
        ASSERT_EQ(b.Spawning, state);
        cancel.click();
        s.listButton("RatKingButton").click();
        s.advance();
        EXPECT_EQ(b.Spawning, state);
        EXPECT_EQ(b.CurrentBoss, 1);
    };
    // 30 + 31 seconds make 61, just past the minute, so the next frame turns the boss ready.
    s.clock().advance(31);
    s.advance();
    pressBoth(2);
    s.find<engine::Button>("Canvas/Bosses/FaceBoss").click();
    pressBoth(3);
    s.rng().expectAllUsed();
}
