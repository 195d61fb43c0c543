/*
 * Runs the town's timer handler by hand and checks what one tick does: it adds the town's share to
 * the progress, and when the bar is full it makes a loot roll and empties the bar. The draws are
 * scripted in the order of the tick: the token, the crit, the Book's chance if that pet is active,
 * then the loot and its side rolls. The last test lets the real timer call the handler instead.
 */
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "engine/timer.h"
#include "events/random_event.h"
#include "loot_draws.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using testing_support::expectQuietSideRolls;
using testing_support::readyForLoot;
using testing_support::ScriptedRng;
using testing_support::TestScene;

namespace {

struct TownTickTest : ::testing::Test {
    TestScene scene;
    core::GameManager& root = scene.root();
    ScriptedRng& rng = scene.rng();

    TownTickTest() { readyForLoot(root); }
    // The token roll missing, then the crit draw.
    void tick(qint64 critDraw) {
        // This only scripts the draws; the test still has to call the handler. The top is worked
        // out from the buildings at the time of the call, so they must be set before it.
        rng.expect(0, 228 - (root.Stockpiles + root.Armories) / 2, 1).expect(0, 99, critDraw);
    }
};

} // namespace

TEST_F(TownTickTest, TheTownsShareOfTheWorkload) {
    struct Case {
        const char* place;
        double workload;
        qint64 armories, stockpiles, treant;
        qint64 critDraw;
        double added;
    };
    // The share is 1 plus a tenth of the workload, so 100 gives 11. A crit doubles all of it, to
    // 22, while the Treant repeats the tenth without the 1, giving 21. In the Tower row, with 4
    // armories, it is 11 hundredths: 2750000 + 1.
    const Case cases[] = {
        {"Hills", 100, 0, 0, 0, 1, 11},
        {"Hills", 100, 0, 0, 0, 0, 22},  // a crit adds it twice
        {"Hills", 100, 0, 0, 1, 1, 21},  // the Treant adds the share once more
        {"Hills", 100, 0, 16, 0, 5, 22}, // 5 - 16 x 0.3125 = 0: a crit
        {"Hills", 100, 0, 16, 0, 6, 11},
        {"Tower", 25000000, 4, 0, 0, 1, 2750001},
        {"Woodlands", 9999, 0, 0, 0, 1, 1 + 10 * 99.99}, // a real workload, a real share
    };
    for (const Case& c : cases) {
        TestScene s;
        core::GameManager& r = s.root();
        r.Location = c.place;
        r.Workload = c.workload;
        r.Armories = c.armories;
        r.Stockpiles = c.stockpiles;
        r.TreantActive = c.treant;
        s.rng().expect(0, 228 - (c.armories + c.stockpiles) / 2, 1).expect(0, 99, c.critDraw);
        r._on_town_timer_timeout();
        EXPECT_DOUBLE_EQ(r.Progress, c.added) << c.place << " crit draw " << c.critDraw;
        // The Treant's help lasts for one tick, which clears the flag.
        EXPECT_EQ(r.TreantActive, 0);
        s.rng().expectAllUsed();
    }
}

TEST_F(TownTickTest, TenthTickFillsTheHillsBarAndTheRollMayComeOutEmpty) {
    for (int i = 0; i < 9; ++i) {
        tick(1);
        root._on_town_timer_timeout();
    }
    // Nine ticks of 11 leave the bar one short of 100. The tenth would take it to 110, and the
    // surplus is dropped: the progress restarts at 0, not at 10.
    EXPECT_DOUBLE_EQ(root.Progress, 99);
    tick(1);
    // The town's roll runs from 0: a 0 at the Hills gives nothing.
    rng.expect(root.Power / 2, root.Power, 10).expect(0, 9, 0).expect(0, 1, 0);
    expectQuietSideRolls(rng, root);
    root._on_town_timer_timeout();
    EXPECT_EQ(root.Progress, 0);
    EXPECT_EQ(root.Slots.value("Helmet"), 1);
    rng.expectAllUsed();
}

TEST_F(TownTickTest, ATownRollInADungeonSpendsAKey) {
    root.Location = "Tower";
    // With a workload of 10 a tick adds 1 + 1 = 2, so a progress of 9 passes the mark and the roll
    // comes in this very tick.
    root.Workload = 10;
    root.Progress = 9;
    root.TowerKeys = 3;
    root.MaxRarityRoll = 44;
    root.Slots["Helmet"] = 999999999;
    tick(1);
    rng.expect(root.Power / 2, root.Power, 10).expect(0, 9, 0).expect(0, 44, 0).expect(0, 499, 1);
    expectQuietSideRolls(rng, root);
    root._on_town_timer_timeout();
    EXPECT_EQ(root.TowerKeys, 2);
    rng.expectAllUsed();
}

TEST_F(TownTickTest, BookShortensTheTimeLeftOfTheEventTimer) {
    struct Case {
        const char* place;
        qint64 chanceDraw;
        bool eventShown;
        double left;  // of a 600 s wait, late in it
        double after; // time left after the tick
        bool line;
    };
    // The Book acts on a draw of 10 or less and takes off a time set by the place: 0.25 s at the
    // Hills, 2, 4 and 7 s at the others. For 1.1 s at the Hills, 1.1 - 0.25 = 0.85 is raised to
    // the floor of 1.
    const Case cases[] = {
        {"Hills", 10, false, 10, 9.75, true},
        {"Frigid Throne", 10, false, 10, 8, true},
        {"Noxious Spire", 0, false, 10, 6, true},
        {"Ancient Rise", 0, false, 10, 3, true},
        // Never below a second: a 5 s wait at the Ancient Rise keeps one.
        {"Ancient Rise", 0, false, 5, 1, true},
        {"Hills", 0, false, 1.1, 1, true},
        {"Hills", 0, false, 0.5, 0.5, false}, // already nearer than the floor
        {"Hills", 11, false, 10, 10, false},
        {"Hills", 0, true, 10, 10, false}, // not while an event is on screen
    };
    for (const Case& c : cases) {
        TestScene s;
        core::GameManager& r = s.root();
        readyForLoot(r);
        r.Location = c.place;
        r.Slots["Helmet"] = 999999999;
        r.ActivePet = "Book";
        r.Workload = 10;
        r.Progress = 9;
        engine::Timer& timer = *r.randomEvent().RandomEventTimer;
        // The order matters: start sets the time left, and the wait time given afterwards leaves
        // it alone. The timer then looks like one of 600 s that is nearly done.
        timer.start(c.left);
        timer.setWaitTime(600);
        if (c.eventShown) r.randomEvent().setPosition(events::RandomEvent::kShown);
        // The chance is drawn even in the row where an event is on screen; it just has no effect
        // there.
        s.rng().expect(0, 228, 1).expect(0, 99, 1).expect(0, 99, c.chanceDraw);
        s.rng().expect(r.Power / 2, r.Power, 10).expect(0, 9, 0);
        s.rng().expect(0, r.MaxRarityRoll, 1).expect(0, 499, 1);
        expectQuietSideRolls(s.rng(), r);
        r._on_town_timer_timeout();
        SCOPED_TRACE(std::string(c.place) + " left " + std::to_string(c.left));
        EXPECT_DOUBLE_EQ(timer.timeLeft(), c.after);
        // The wait is shortened, never ended, by the tick itself.
        EXPECT_TRUE(timer.running());
        EXPECT_EQ(r.lootLog().text().contains("\nTome looks for a quest"), c.line);
        s.rng().expectAllUsed();
    }
}

TEST_F(TownTickTest, TheTownTimerDrivesTheTick) {
    rng.fallBackTo(11); // the other timers of the scene draw too
    // The workload is large so that a tick, which adds about a tenth of it, cannot fill the bar
    // and set the progress back to 0 before the check.
    root.Workload = 1000000;
    root.TownName = QStringLiteral("Oakby"); // an unnamed town keeps its timer paused
    const double start = root.Progress;
    // The extra tenth of a second carries the loop safely past the end of the first period.
    scene.loop().advanceSeconds(core::GameManager::kFirstTownPeriod + 0.1);
    EXPECT_GE(root.Progress - start, 11);
}
