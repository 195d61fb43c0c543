/*
 * Steps a FrameLoop by hand and checks what it drives: slides of position and size, timers, and
 * per-frame callbacks. Time passes only through the advance calls, at 60 frames a second, so
 * results are exact and need no waiting. The loop is declared first in each test because the
 * timers hold on to it and must be destroyed before it.
 */
#include "engine/control.h"
#include "engine/frame_loop.h"
#include "engine/timer.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace engine;

TEST(Slide, InFlightThenExactlyOnTargetAfterNineFrames) {
    FrameLoop loop;
    Control panel("Store");
    panel.setPosition({1174, 188});
    loop.slidePosition(&panel, {0, 180});
    EXPECT_TRUE(panel.sliding());
    // A slide takes nine frames whatever the distance; after eight it must still be short of the
    // target.
    loop.advance(8);
    EXPECT_TRUE(panel.sliding());
    EXPECT_NE(panel.position(), QPointF(0, 180));
    loop.advance(1);
    EXPECT_FALSE(panel.sliding());
    EXPECT_EQ(panel.position(), QPointF(0, 180));
}

TEST(Slide, ConstantSpeedAndEasedVariantMeetAtEnds) {
    FrameLoop loop;
    Control linear("A"), eased("B");
    loop.slidePosition(&linear, {90, 0});
    loop.slidePosition(&eased, {90, 0}, Easing::InOut);
    loop.advance(1);
    // Constant speed over nine frames covers 90 / 9 = 10 in the first one.
    EXPECT_DOUBLE_EQ(linear.position().x(), 10);
    EXPECT_LT(eased.position().x(), 10); // eased starts slowly
    loop.advance(8);
    EXPECT_EQ(eased.position(), QPointF(90, 0));
}

TEST(Slide, SecondSlideRunsAlongsideAndTheNewestDecides) {
    FrameLoop loop;
    Control c("Map");
    loop.slidePosition(&c, {90, 0});
    loop.advance(3);
    loop.slidePosition(&c, {0, 90}); // from (30, 0)
    EXPECT_EQ(loop.runningSlides(), 2);
    // The first slide has now had 3 + 6 = 9 frames and ends, while the second has had six of its
    // nine. The end of the older slide must not clear sliding() or leave the element at its own
    // target.
    loop.advance(6);
    EXPECT_EQ(loop.runningSlides(), 1);
    EXPECT_TRUE(c.sliding());
    loop.advance(3);
    EXPECT_FALSE(c.sliding());
    EXPECT_EQ(c.position(), QPointF(0, 90));
}

TEST(Slide, SizeSlideAndDestroyedElementAreSafe) {
    FrameLoop loop;
    auto* log = new Control("LootLog");
    log->setSize({720, 125});
    loop.slideSize(log, {720, 950});
    loop.advance(9);
    EXPECT_EQ(log->size(), QSizeF(720, 950));
    loop.slideSize(log, {720, 125});
    // The element goes while its slide is still running, so the loop must drop that slide instead
    // of writing to freed memory.
    delete log;
    loop.advance(9);
    EXPECT_EQ(loop.runningSlides(), 0);
}

TEST(Timer, OneShotFiresOnceAfterItsPeriod) {
    FrameLoop loop;
    Timer t(loop, "ChronosTimer", nullptr, 1.0, true);
    QSignalSpy fired(&t, &Timer::timeout);
    t.start();
    // 59 of the 60 frames in one second leave exactly one frame, 1/60 s, on the timer.
    loop.advance(59);
    EXPECT_EQ(fired.count(), 0);
    EXPECT_NEAR(t.timeLeft(), 1.0 / 60, 1e-9);
    loop.advance(1);
    EXPECT_EQ(fired.count(), 1);
    EXPECT_TRUE(t.isStopped());
    EXPECT_EQ(t.timeLeft(), 0);
    loop.advance(120);
    EXPECT_EQ(fired.count(), 1);
}

TEST(Timer, PauseKeepsTimeLeft) {
    FrameLoop loop;
    Timer t(loop, "TownTimer", nullptr, 2.0);
    QSignalSpy fired(&t, &Timer::timeout);
    t.start();
    loop.advanceSeconds(0.5);
    t.setPaused(true);
    loop.advanceSeconds(10);
    EXPECT_EQ(fired.count(), 0);
    EXPECT_NEAR(t.timeLeft(), 1.5, 1e-9);
    t.setPaused(false);
    loop.advanceSeconds(1.5);
    EXPECT_EQ(fired.count(), 1);
}

TEST(Timer, NewPeriodAppliesFromNextStartAndRepeats) {
    FrameLoop loop;
    Timer t(loop, "SaveTimer", nullptr, 1.0, false, true);
    QSignalSpy fired(&t, &Timer::timeout);
    // There is no start() call: the last constructor argument has already set the timer running.
    loop.advanceSeconds(0.5);
    t.setWaitTime(3.0);
    EXPECT_EQ(t.waitTime(), 3.0);
    EXPECT_NEAR(t.timeLeft(), 0.5, 1e-9);
    loop.advanceSeconds(0.5);
    EXPECT_EQ(fired.count(), 1); // the running period was still 1 s
    loop.advanceSeconds(3);
    EXPECT_EQ(fired.count(), 2); // a repeat is a new start: 3 s
    t.start(0.25);
    // The 0.25 s given to start() holds for the repeats too: four periods fit in one second, so 2
    // + 4 = 6.
    loop.advanceSeconds(1);
    EXPECT_EQ(fired.count(), 6);
}

TEST(FrameLoop, CallbacksRunEveryFrameWhileTheirOwnerLives) {
    FrameLoop loop;
    auto* owner = new QObject;
    int frames = 0;
    loop.onFrame(owner, [&](double delta) {
        EXPECT_DOUBLE_EQ(delta, 1.0 / 60);
        ++frames;
    });
    loop.advance(3);
    delete owner;
    loop.advance(3);
    EXPECT_EQ(frames, 3);
}

TEST(FrameLoop, RealTimeAccumulatesWholeFramesAndDropsLongStalls) {
    FrameLoop loop;
    loop.advanceRealTime(0.010);
    EXPECT_EQ(loop.frame(), 0);
    // Two steps of 0.010 s make 0.020 s, enough for one frame of about 0.0167 s; the first step
    // alone was too short but was not lost.
    loop.advanceRealTime(0.010);
    EXPECT_EQ(loop.frame(), 1);
    loop.advanceRealTime(10.0);
    // Ten seconds would be 600 frames, but one long step yields only 15, a quarter of a second.
    EXPECT_EQ(loop.frame(), 1 + 15);
}
