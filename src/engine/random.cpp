/*
 * Draws uniform numbers from one seeded engine, so the order of calls shapes the results.
 */
#include "engine/random.h"

#include <algorithm>

namespace engine {

Rng::Rng(quint64 seed) : engine_(seed) {}

Rng Rng::seededFromSystem() {
    std::random_device device;
    return Rng((quint64(device()) << 32) ^ device());
}

qint64 Rng::randi_range(qint64 lo, qint64 hi) {
    if (hi < lo) std::swap(lo, hi);
    return std::uniform_int_distribution<qint64>(lo, hi)(engine_);
}

double Rng::randf_range(double lo, double hi) {
    if (hi < lo) std::swap(lo, hi);
    // Equal bounds return without a draw, leaving the engine's state unchanged.
    if (hi == lo) return lo;
    return std::uniform_real_distribution<double>(lo, hi)(engine_);
}

} // namespace engine
