/*
 * Checks what one frame of the game does to the state and to the captions drawn from it. Most
 * tests build a TestScene, set fields on its root, advance one frame and read the result back.
 * Order within a frame matters: some captions and timers follow a change one frame later, and with
 * Loading at 0 most of the refresh is skipped. Two tests look at the start instead, one before
 * loading and one after it.
 */
#include "core/character_stats.h"
#include "core/game_manager.h"
#include "engine/button.h"
#include "engine/progress_bar.h"
#include "engine/timer.h"
#include "scene/main_scene.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using testing_support::TestScene;

namespace {
// Returns the raw text with its markup tags, so expected strings must include them.
QString caption(TestScene& s, const char* name) {
    return s.find<engine::RichLabel>(QStringLiteral("Canvas/CharacterStats/") + name).text();
}
} // namespace

TEST(GameState, FreshSceneBeforeLoading) {
    // The loop, random source, clock and platform are declared before the root, so they are
    // destroyed after it.
    engine::FrameLoop loop;
    engine::Rng rng(1);
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    scene::MainScene root({loop, rng, clock, platform});
    EXPECT_EQ(root.Power, 10);
    EXPECT_EQ(root.Location, "Hills");
    EXPECT_EQ(root.Workload, 100);
    EXPECT_EQ(root.Loading, 0);
    EXPECT_EQ(root.Titles.size(), 54);
    // The titles keep the order in which they were entered; sorted by name, "Contributor" would
    // come before "The Traveller".
    EXPECT_EQ(root.Titles.keys().first(), "The Traveller");
    EXPECT_EQ(root.Titles.keys().last(), "Contributor");
}

TEST(StartUp, LoadsParksPanelsAndShowsTools) {
    TestScene s;
    EXPECT_EQ(s.root().Loading, 1);
    EXPECT_EQ(s.root().Power, 10);
    EXPECT_EQ(s.root().Workload, 100);
    // Closed panels are parked at one shared position, which is why both checks use the same
    // point.
    EXPECT_EQ(s.find<engine::Control>("Canvas/Settings").position(), QPointF(1174, 188));
    EXPECT_EQ(s.find<engine::Control>("Canvas/Bosses").position(), QPointF(1174, 188));
    EXPECT_EQ(
        s.find<engine::RichLabel>("Canvas/Map/LocationContainer/Gathering/Axe/TierLabel").text(),
        "[center]None");
}

TEST(FrameUpdate, PowerWithAscensionsIsTheWholePart) {
    TestScene s;
    for (auto& slot : s.root().Slots)
        slot.second = 4;
    s.root().DeificCount = 3;
    s.advance();
    // The numbers match ten slots of 4 with a tenth more for each ascension: 40 x 1.3 = 52.
    EXPECT_EQ(s.root().Power, 52);
}

TEST(FrameUpdate, PowerCaptionLagsOneFrameBehindPower) {
    TestScene s;
    for (auto& slot : s.root().Slots)
        slot.second = 40;
    s.root().DeificCount = 2;
    s.advance();
    // The caption was written from the Power of before this frame.
    EXPECT_EQ(caption(s, "Gear"),
              "[center][font_size=30]Power: 10  ([img=30x30]assets/prestigestar.png[/img] 2)");
    EXPECT_EQ(s.root().Power, 480);
    s.advance();
    EXPECT_EQ(caption(s, "Gear"),
              "[center][font_size=30]Power: 480  ([img=30x30]assets/prestigestar.png[/img] 2)");
}

TEST(FrameUpdate, TownPeriodFollowsMillsDownToHalfASecond) {
    TestScene s;
    s.root().Mills = 173;
    s.advance();
    // Each mill takes 0.17 s off the 30 s: 173 mills leave 30 - 29.41 = 0.59. One more would leave
    // 0.42, which is raised to the floor of 0.5.
    EXPECT_NEAR(s.root().TownDelay, 0.59, 1e-9);
    // The caption holds seconds left, a slash and the period; this takes the part after the slash.
    EXPECT_EQ(caption(s, "TownRate").section('/', 1), "0.59");
    s.root().Mills = 174;
    s.advance();
    EXPECT_EQ(s.root().TownDelay, 0.5);
}

TEST(FrameUpdate, ShortenedTownPeriodRestartsTheTimerOneFrameLater) {
    TestScene s;
    s.rng().fallBackTo(3); // the side panels' timers draw
    engine::Timer& town = s.root().townTimer();
    s.advance(60);        // 29 s left of the first 30
    s.root().Mills = 100; // period 13 s
    s.advance();          // sets the period
    // The old countdown, near 29 s, is still running although the period is already 13 s. Only the
    // next frame restarts it.
    EXPECT_GT(town.timeLeft(), 13);
    s.advance(); // the restart
    EXPECT_NEAR(town.timeLeft(), 13, 1e-9);
}

TEST(FrameUpdate, TownCaptions) {
    TestScene s;
    s.root().Stockpiles = 3;
    s.root().Armories = 5;
    s.advance();
    EXPECT_EQ(caption(s, "TownCrit"), "[font_size=25]Town Crit: 0.9375%");
    EXPECT_EQ(caption(s, "TownPower"), "[font_size=25]Town Power: 11.25%");
    // Without mills the period stays at 30. It keeps its decimal as 30.0, while the seconds left
    // are written without one.
    EXPECT_EQ(caption(s, "TownRate"), "[font_size=25]Town Timer: 30/30.0");
}

TEST(FrameUpdate, ResourceCaptionsUseTheShortFormat) {
    TestScene s;
    s.root().Mana = 123456;
    s.root().Souls[QStringLiteral("Empty")] = 123456;
    s.root().Gold = 99999;
    s.root().Ore = 1234567890123;
    s.advance();
    // Short numbers are cut, not rounded: 123.456 thousand becomes 123.4k, where rounding would
    // give 123.5k. 99999 is still written in full, and amounts past a trillion stay in billions,
    // as 1234.5b.
    EXPECT_EQ(caption(s, "Mana"), "[color=lightskyblue]Mana: 123.4k");
    EXPECT_EQ(caption(s, "Souls"), "[color=mediumpurple]Fragments: 123.4k");
    EXPECT_EQ(caption(s, "Gold"), "[color=yellow]Gold: 99999");
    EXPECT_EQ(caption(s, "Ore"), "[color=lightgray]Ore: 1234.5b");
    EXPECT_EQ(caption(s, "Wood"), "[color=brown]Wood: 0");
    EXPECT_EQ(caption(s, "Herbs"), "[color=green]Herbs: 0");
}

TEST(FrameUpdate, DungeonKeyCalloutShowsOnlyInADungeon) {
    TestScene s;
    auto& callout = s.find<engine::RichLabel>("Canvas/CharacterStats/DungeonKeyCallout");
    auto& key = s.find<engine::Button>("Canvas/KeyButton");
    // The place selects which key count is shown. In a place without keys both the callout and the
    // key button are hidden again.
    s.root().Location = "Tower";
    s.root().TowerKeys = 3;
    s.advance();
    EXPECT_EQ(callout.text(), "[center][font_size=30][color=lightcoral]Tower Keys:\n3");
    EXPECT_TRUE(callout.visible());
    EXPECT_TRUE(key.visible());
    s.root().Location = "Forest";
    s.advance();
    EXPECT_FALSE(callout.visible());
    EXPECT_FALSE(key.visible());
}

TEST(FrameUpdate, ProgressBarShowsPlaceAndProgress) {
    TestScene s;
    s.root().Location = "Noxious Spire";
    s.root().Workload = 512;
    s.root().Progress = 77;
    s.advance();
    EXPECT_EQ(s.find<engine::RichLabel>("Canvas/ProgressBar/ProgressBar/ProgressLabel").text(),
              "[center]Noxious Spire");
    auto& bar = s.find<engine::ProgressBar>("Canvas/ProgressBar/ProgressBar");
    // The bar's maximum follows Workload, so the value is the raw Progress and not a percentage.
    EXPECT_EQ(bar.maxValue(), 512);
    EXPECT_EQ(bar.value(), 77);
}

TEST(FrameUpdate, BeforeLoadingOnlyTheFirstStepsRun) {
    TestScene s;
    // Start-up has already set Loading to 1, so it is put back to 0 to reach the early exit of the
    // frame.
    s.root().Loading = 0;
    s.root().OmenMount = 2;
    s.root().Mills = 100;
    s.root().Gold = 5;
    const qint64 clicks = s.root().AutoClickLimiter;
    s.advance();
    EXPECT_EQ(s.root().OmenMount, 1);
    EXPECT_EQ(s.root().AutoClickLimiter, clicks + 1);
    // With 100 mills a full frame would have set this to 13.
    EXPECT_EQ(s.root().TownDelay, 0); // not refreshed
    EXPECT_EQ(caption(s, "Gold"), "");
    EXPECT_EQ(caption(s, "TownCrit"), "[font_size=25]Town Crit: 0.0%");
}

TEST(FrameUpdate, AFrameWhereNothingChangedEmitsNoChangeSignal) {
    TestScene s;
    // Past the start's fade-in, which changes the cover every frame while it runs; what
    // the panels draw on the way is no part of this test.
    s.rng().fallBackTo(1);
    // These 203 frames are about 3.4 s, so the next one crosses no whole second of the town
    // countdown and its caption stays the same.
    s.advance(2 + 201);
    testing_support::ChangeCounter changes(s.root());
    s.advance(); // the town timer's whole seconds stay as they are
    EXPECT_EQ(changes.count(), 0);
    // A real change is still told (panels that copy the caption tell it too).
    testing_support::ChangeCounter gold(*s.root().characterStats().Gold);
    s.root().Gold = 7;
    s.advance();
    // Exactly one signal is expected, so writing the same caption twice in a frame would fail here
    // too.
    EXPECT_EQ(gold.count(), 1);
}
