/*
 * Steps turning blades and a bouncing ball frame by frame and checks where they end up. Blades
 * take their speed and starting angle from the scripted random source when they are built, then
 * turn by that speed in each frame. The ball moves by its velocity, gains ten downwards per frame
 * and rebounds from the rectangles in walls. Both stand still while the panel they belong to is
 * hidden or parked out of view.
 */
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/platform.h"
#include "events/quest_decorations.h"
#include "scripted_rng.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Decorations : ::testing::Test {
    engine::FrameLoop loop;
    testing_support::ScriptedRng rng;
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    // Has to come after the four members it is built from, since members are initialised in the
    // order they are declared.
    engine::Services services{loop, rng, clock, platform};
    engine::Node parent{QStringLiteral("Panel")};
};

// Straight-line distance, so that one check serves for movement along either axis.
double length(QPointF v) {
    return std::hypot(v.x(), v.y());
}

TEST_F(Decorations, BladesTurnClockwiseEachAtItsOwnSpeedAndAngle) {
    // A blade draws its speed first and its angle second. At 0.1 degrees a frame from 40, sixty
    // frames lead to 46; the other goes from 200 to 218 at 0.3.
    rng.expectReal(0.1, 0.3, 0.1).expectReal(0, 360, 40);
    rng.expectReal(0.1, 0.3, 0.3).expectReal(0, 360, 200);
    events::Blade slow(services, QStringLiteral("Blade"), &parent);
    events::Blade fast(services, QStringLiteral("Blade2"), &parent);
    rng.expectAllUsed();
    loop.advance(60);
    EXPECT_NEAR(slow.rotation(), 46, 1e-9);
    EXPECT_NEAR(fast.rotation(), 218, 1e-9);
}

TEST_F(Decorations, NothingMovesWhileItsPanelIsOutOfView) {
    engine::Control panel(QStringLiteral("Bones"));
    // Nothing has called hide() yet, so the position alone has to stop the movement.
    panel.setPosition({1174, 188}); // parked
    rng.expectReal(0.1, 0.3, 0.2).expectReal(0, 360, 10);
    events::Blade blade(services, QStringLiteral("Blade"), &panel);
    events::BounceyBall ball(services, QStringLiteral("BounceyBall"), &panel);
    ball.setPosition({300, 300});
    loop.advance(30);
    EXPECT_DOUBLE_EQ(blade.rotation(), 10);
    EXPECT_EQ(ball.position(), QPointF(300, 300));
    panel.setPosition({0, 180}); // slid in
    loop.advance(30);
    // 10 + 30 * 0.2: the frames spent parked are not caught up afterwards.
    EXPECT_NEAR(blade.rotation(), 16, 1e-9);
    EXPECT_NE(ball.position(), QPointF(300, 300));
    panel.hide();
    const QPointF resting = ball.position();
    loop.advance(30);
    EXPECT_EQ(ball.position(), resting);
}

TEST_F(Decorations, BallStartsUpAndLeftAndFalls) {
    events::BounceyBall ball(services, QStringLiteral("BounceyBall"), &parent);
    ball.setPosition({300, 300});
    // A speed of 500 split evenly over both axes, 500 / sqrt(2); negative y points up.
    EXPECT_NEAR(ball.velocity.x(), -353.553, 1e-3);
    EXPECT_NEAR(ball.velocity.y(), -353.553, 1e-3);
    loop.advance(1);
    // The first step uses the velocity from before gravity: 300 - 353.553 / 60 is about 294.107.
    // Only then does the vertical speed rise by ten, to -343.553.
    EXPECT_NEAR(ball.position().x(), 300 - 353.553 / 60, 1e-3);
    EXPECT_NEAR(ball.position().y(), 300 - 353.553 / 60, 1e-3);
    EXPECT_NEAR(ball.velocity.y(), -343.553, 1e-3);
    loop.advance(59);
    // Ten a frame, sixty frames: 600 pixels a second squared.
    EXPECT_NEAR(ball.velocity.y(), -353.553 + 600, 1e-3);
}

TEST_F(Decorations, EachBounceKeepsFiveSixthsOfTheSpeed) {
    // velocity is set before a single frame, and after is expected once the bounce and that
    // frame's gravity are both applied.
    struct Case {
        QRectF wall;
        QPointF velocity;
        QPointF after;
    };
    // A ball of radius 10 at (100, 100), a wall 3 pixels past its edge.
    const Case cases[] = {
        {QRectF(0, 0, 87, 400), {-600, 0}, {500, 10}},       // left wall
        {QRectF(113, 0, 50, 400), {600, 0}, {-500, 10}},     // right wall
        {QRectF(0, 113, 400, 50), {0, 600}, {0, -500 + 10}}, // floor
    };
    // At 600 pixels a second the ball would travel 10 pixels in the frame, but the wall is 3 away,
    // so each case hits. The speed turns round as 600 * 5 / 6 = 500, then gravity adds 10, which
    // makes -490 off the floor.
    for (const Case& c : cases) {
        events::BounceyBall ball(services, QStringLiteral("BounceyBall"), &parent);
        ball.radius = 10;
        ball.walls = {c.wall};
        ball.setPosition({100, 100});
        ball.velocity = c.velocity;
        loop.advance(1);
        EXPECT_NEAR(ball.velocity.x(), c.after.x(), 1e-9);
        EXPECT_NEAR(ball.velocity.y(), c.after.y(), 1e-9);
        // It stops at the wall: its edge touches, and it goes no further.
        const QPointF moved = ball.position() - QPointF(100, 100);
        // The 7 pixels left of the step are dropped, not spent on the way back.
        EXPECT_NEAR(length(moved), 3, 1e-9);
    }
}

TEST_F(Decorations, BallBetweenWallsNeverPassesThrough) {
    events::BounceyBall ball(services, QStringLiteral("BounceyBall"), &parent);
    ball.radius = 8;
    // The walls enclose 300 by 400 pixels. With a radius of 8 the centre may therefore lie from 8
    // to 292 across and from 8 to 392 down.
    ball.walls = {QRectF(-50, 0, 50, 400), QRectF(300, 0, 50, 400), QRectF(0, -50, 300, 50),
                  QRectF(0, 400, 300, 50)};
    ball.setPosition({150, 200});
    // Checked after every frame, so a ball that slips through a wall and comes back is caught too.
    for (int i = 0; i < 600; ++i) {
        loop.advance(1);
        ASSERT_GE(ball.position().x(), 8 - 1e-6);
        ASSERT_LE(ball.position().x(), 292 + 1e-6);
        ASSERT_GE(ball.position().y(), 8 - 1e-6);
        ASSERT_LE(ball.position().y(), 392 + 1e-6);
    }
}

} // namespace
