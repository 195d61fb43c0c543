/*
 * Pins down the sources of chance and time that other tests build on. The seeded generator must
 * repeat itself, the scripted one must hand out queued draws in order and report a wrong or
 * missing one, and the clocks must agree between whole and fractional seconds.
 */
#include "engine/clock.h"
#include "engine/random.h"
#include "scripted_rng.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using testing_support::ScriptedRng;

TEST(Rng, InclusiveRangesAndRepeatableSeed) {
    engine::Rng a(42), b(42);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 2000; ++i) {
        const qint64 v = a.randi_range(0, 3);
        ASSERT_EQ(v, b.randi_range(0, 3));
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
        sawLo |= v == 0;
        sawHi |= v == 3;
        const double r = a.randf_range(0.5, 1.5);
        // Drawn only to keep b in step with a; otherwise the next pass would compare different
        // places in the sequence.
        b.randf_range(0.5, 1.5);
        ASSERT_GE(r, 0.5);
        ASSERT_LE(r, 1.5);
    }
    EXPECT_TRUE(sawLo && sawHi);
}

TEST(ScriptedRng, ReturnsQueuedDrawsInOrder) {
    ScriptedRng rng;
    rng.expect(0, 99, 5).expectReal(0.0, 1.0, 0.25).expect(1, 44, 44);
    EXPECT_EQ(rng.randi_range(0, 99), 5);
    EXPECT_EQ(rng.randf_range(0.0, 1.0), 0.25);
    EXPECT_EQ(rng.randi_range(1, 44), 44);
    rng.expectAllUsed();
}

TEST(ScriptedRng, FailsTheTestOnAWrongRange) {
    // The macro's statement cannot use local variables of the test, so each block builds its own
    // generator.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedRng rng;
            rng.expect(0, 99, 5);
            rng.randi_range(0, 100);
        },
        "but the script expected randi_range(0, 99)");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedRng rng;
            rng.randi_range(0, 1);
        },
        "unscripted draw");
}

TEST(ScriptedRng, ShuffleDrawsOncePerPosition) {
    ScriptedRng rng;
    // Drawing 0 for the last position swaps 1 and 3, giving 3, 2, 1; drawing 1 for the middle
    // position leaves it where it is.
    rng.expect(0, 2, 0).expect(0, 1, 1);
    QList<int> items{1, 2, 3};
    rng.shuffle(items);
    EXPECT_EQ(items, (QList<int>{3, 2, 1}));
}

TEST(Clock, ManualClockIsSettable) {
    engine::ManualClock clock(1700000000);
    clock.advance(60);
    EXPECT_EQ(clock.unixTime(), 1700000060);
    EXPECT_EQ(clock.localDate(), QDate(2023, 11, 14));
    // Between two seconds the whole reading stays on the earlier one; the fine one moves.
    clock.advanceMs(999);
    EXPECT_EQ(clock.unixTime(), 1700000060);
    EXPECT_DOUBLE_EQ(clock.unixTimeFine(), 1700000060.999);
    // Half a second after -1 is -0.5, which must floor to -1; cutting toward zero would give 0.
    clock.set(-1);
    clock.advanceMs(500);
    EXPECT_EQ(clock.unixTime(), -1);
}

TEST(Clock, SystemClockReadingsAgreeOnTheWholeSecond) {
    engine::SystemClock clock;
    // The second may turn between readings, so the fine one is bracketed by two whole ones.
    const qint64 before = clock.unixTime();
    const double fine = clock.unixTimeFine();
    const qint64 after = clock.unixTime();
    EXPECT_GE(fine, double(before));
    EXPECT_LT(fine, double(after + 1));
}
