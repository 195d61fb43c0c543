/*
 * Answers random draws from a first-in, first-out script and reports a mismatch as a test failure
 * without stopping the run.
 */
#include "scripted_rng.h"

#include <gtest/gtest.h>

namespace testing_support {

ScriptedRng& ScriptedRng::expect(qint64 lo, qint64 hi, qint64 value) {
    // Whole numbers are stored as doubles, exact up to 2^53.
    queue_.push_back({false, double(lo), double(hi), double(value)});
    return *this;
}

ScriptedRng& ScriptedRng::expectReal(double lo, double hi, double value) {
    queue_.push_back({true, lo, hi, value});
    return *this;
}

qint64 ScriptedRng::randi_range(qint64 lo, qint64 hi) {
    if (queue_.empty()) {
        if (fallback_) return fallback_->randi_range(lo, hi);
        ADD_FAILURE() << "unscripted draw randi_range(" << lo << ", " << hi << ")";
        // The caller still needs a number inside its range after the failure is recorded.
        return lo;
    }
    // Copied, because pop_front destroys the element.
    const Draw d = queue_.front();
    queue_.pop_front();
    // A mismatched draw is still used up and its value returned, which may lie outside the asked
    // range.
    if (d.real || qint64(d.lo) != lo || qint64(d.hi) != hi)
        ADD_FAILURE() << "draw randi_range(" << lo << ", " << hi << ") but the script expected "
                      << (d.real ? "randf_range(" : "randi_range(") << d.lo << ", " << d.hi << ")";
    return qint64(d.value);
}

double ScriptedRng::randf_range(double lo, double hi) {
    if (queue_.empty()) {
        if (fallback_) return fallback_->randf_range(lo, hi);
        ADD_FAILURE() << "unscripted draw randf_range(" << lo << ", " << hi << ")";
        return lo;
    }
    const Draw d = queue_.front();
    queue_.pop_front();
    // Bounds are compared exactly, so scripts must give the same doubles as the code.
    if (!d.real || d.lo != lo || d.hi != hi)
        ADD_FAILURE() << "draw randf_range(" << lo << ", " << hi << ") but the script expected "
                      << (d.real ? "randf_range(" : "randi_range(") << d.lo << ", " << d.hi << ")";
    return d.value;
}

// Call it last; leftover draws go unnoticed otherwise.
void ScriptedRng::expectAllUsed() const {
    EXPECT_TRUE(queue_.empty()) << queue_.size() << " scripted draws were never asked for";
}

} // namespace testing_support
