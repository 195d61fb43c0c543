/*
 * Covers how the monolith picks a place on its timer and what one or two taps on it do. A pick
 * shuffles the places within reach and takes the first, then draws the wait until the next pick,
 * so tests of the timer script the shuffle draws first and the wait last. The tap tests stop that
 * timer and set the pick by hand. The town timer is paused throughout to keep its draws out of the
 * script.
 */
#include "challenges/monolith.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "engine/timer.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using testing_support::TestScene;

namespace {

struct MonolithTest : ::testing::Test {
    TestScene scene;
    core::GameManager& root = scene.root();
    challenges::Monolith& monolith = root.monolith();

    // The pick timer is left running on purpose, since the first tests depend on it; those that
    // set a pick by hand stop it themselves.
    void SetUp() override { root.townTimer().setPaused(true); }
    QString log() const { return root.lootLog().text(); }
    void tap() { monolith.tapButton()->click(); }
    void allSlots(qint64 value) {
        for (auto& slot : root.Slots)
            slot.second = value;
    }
};

} // namespace

TEST_F(MonolithTest, NoPickBeforeTheDesertOpens) {
    // The first pick is due 0.1 s after the start; without the Desert it only rearms.
    scene.rng().expect(120, 300, 120);
    scene.advance(12);
    EXPECT_EQ(monolith.CurrentLocation, "");
    EXPECT_FALSE(monolith.visible());
    // The single draw becomes the new wait: 120 drawn, 120 seconds set. No shuffle draws are
    // scripted, so none may be made here.
    EXPECT_DOUBLE_EQ(monolith.pickTimer()->waitTime(), 120);
    scene.rng().expectAllUsed();
}

TEST_F(MonolithTest, PickDrawsFromEveryReachablePlaceAndRearms) {
    root.Desert = root.Volcano = root.Void = 1;
    allSlots(4194304);
    // Sixteen candidates: the shuffle draws from 0..15 down to 0..1. Only the draw at
    // position 10 (the Tower, after the eight open places, the Volcano and the Void) swaps
    // it to the front.
    for (qint64 i = 15; i >= 1; --i)
        scene.rng().expect(0, i, i == 10 ? 0 : i);
    scene.rng().expect(120, 300, 250);
    scene.advance(12);
    EXPECT_EQ(monolith.CurrentLocation, "Tower");
    EXPECT_EQ(monolith.Colour, "lightcoral");
    EXPECT_TRUE(monolith.visible());
    // The list of candidates is emptied after the pick, so the next one builds it afresh and does
    // not add the same places twice.
    EXPECT_TRUE(monolith.PotentialLocations.isEmpty());
    EXPECT_EQ(monolith.modulate(), QColor::fromRgbF(1, 0.6f, 0.6f, 0.4f));
    EXPECT_DOUBLE_EQ(monolith.pickTimer()->waitTime(), 250);
    scene.rng().expectAllUsed();
}

TEST_F(MonolithTest, StandingOnThePickGlowsAtOnce) {
    root.Desert = 1;
    // Eight candidates; no swap leaves the Hills in front.
    for (qint64 i = 7; i >= 1; --i)
        scene.rng().expect(0, i, i);
    scene.rng().expect(120, 300, 200);
    scene.advance(12);
    EXPECT_EQ(monolith.CurrentLocation, "Hills");
    // The player already stands in the Hills, so the glow must come from the pick itself and not
    // wait for a journey.
    EXPECT_TRUE(monolith.glow()->visible());
    scene.rng().expectAllUsed();
}

TEST_F(MonolithTest, SingleTapNamesThePlaceOnceTheWaitRunsOut) {
    // Without this the first pick would fall due during the sixty frames below and draw from a
    // script that is empty.
    monolith.pickTimer()->stop();
    monolith.CurrentLocation = "Lake";
    monolith.Colour = "cyan";
    tap();
    EXPECT_EQ(monolith.LocationListening, 1);
    // The first tap only starts a wait, which leaves room for a second one. The hint is written
    // when the wait ends, and listening then drops back to 0.
    scene.advance(60);
    EXPECT_EQ(log().count("The Monolith senses"), 1);
    EXPECT_TRUE(log().endsWith("\nThe Monolith senses Charms in the [color=cyan]Lake[/color]"));
    EXPECT_EQ(monolith.LocationListening, 0);
}

TEST_F(MonolithTest, DoubleTapTravelsOnlyWhereThePlayerMayGo) {
    struct Case {
        const char* pick;
        // A pointer to the field that opens the place; nullptr marks a place that needs nothing
        // opened.
        qint64 core::GameState::*gate; // set to 1 when `open`
        bool open;
        const char* arrival; // where the player stands afterwards
    };
    const Case cases[] = {
        {"Tower", &core::GameState::TowerKeys, false, "Hills"},
        {"Tower", &core::GameState::TowerKeys, true, "Tower"},
        {"Forest", &core::GameState::Forest, false, "Hills"},
        {"Forest", &core::GameState::Forest, true, "Forest"},
        {"Mana Fields", nullptr, true, "Mana Fields"},
    };
    for (const Case& c : cases) {
        TestScene s;
        s.root().townTimer().setPaused(true);
        challenges::Monolith& m = s.root().monolith();
        m.pickTimer()->stop();
        m.CurrentLocation = c.pick;
        if (c.gate) s.root().*c.gate = c.open ? 1 : 0;
        m.tapButton()->click();
        // No frame runs between the two clicks, so the second always lands inside the first one's
        // wait. Listening and the wait end even when the journey is refused and the player stays
        // in the Hills.
        m.tapButton()->click();
        EXPECT_EQ(s.root().Location, c.arrival) << c.pick << " open " << c.open;
        EXPECT_EQ(m.LocationListening, 0);
        EXPECT_FALSE(m.DCTimer()->running());
        // A double tap writes no hint.
        s.advance(60);
        EXPECT_FALSE(s.root().lootLog().text().contains("senses")) << c.pick;
    }
}
