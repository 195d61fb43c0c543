#pragma once

#include "engine/random.h"

#include <deque>
#include <optional>

namespace testing_support {

// A random source that answers from a queue. Each queued draw names the range the code
// must ask for; a draw with another range, or one nobody queued, fails the running test.
class ScriptedRng : public engine::RandomSource {
public:
    // Queue a whole-number draw: the code must call randi_range(lo, hi).
    ScriptedRng& expect(qint64 lo, qint64 hi, qint64 value);
    // Queue a real draw: the code must call randf_range(lo, hi).
    ScriptedRng& expectReal(double lo, double hi, double value);

    // Draws past the end of the queue come from a seeded generator instead of failing
    // (for long runs where only the first draws matter).
    void fallBackTo(quint64 seed) { fallback_.emplace(seed); }

    qint64 randi_range(qint64 lo, qint64 hi) override;
    double randf_range(double lo, double hi) override;

    size_t pending() const { return queue_.size(); }
    // Fails the test when queued draws were never asked for.
    void expectAllUsed() const;

private:
    struct Draw {
        bool real;
        double lo, hi, value;
    };
    std::deque<Draw> queue_;
    std::optional<engine::Rng> fallback_;
};

} // namespace testing_support
