/*
 * Reads JSON numbers under checks, giving nullopt instead of a clamped or default value when one
 * does not fit.
 */
#include "engine/json_number.h"

#include <cmath>
#include <limits>

namespace engine {

std::optional<qint64> jsonWhole(const QJsonValue& value, qint64 lo, qint64 hi) {
    if (!value.isDouble()) return std::nullopt;
    // Integers the reader kept as integers are compared exactly; others go through the double.
    constexpr qint64 notWhole = std::numeric_limits<qint64>::min();
    // A number with a fraction yields the marker, so 12.7 goes on to be cut to 12, and -12.7 to
    // -12.
    qint64 whole = value.toInteger(notWhole);
    if (whole == notWhole) {
        const double d = value.toDouble();
        // Tested before the cast, because converting a double too large for qint64 is undefined.
        if (!std::isfinite(d) || std::fabs(d) > double(kJsonWholeLimit)) return std::nullopt;
        whole = qint64(std::trunc(d));
    }
    if (whole < lo || whole > hi) return std::nullopt;
    return whole;
}

std::optional<double> jsonReal(const QJsonValue& value, double lo, double hi) {
    if (!value.isDouble()) return std::nullopt;
    const double d = value.toDouble();
    if (!std::isfinite(d) || d < lo || d > hi) return std::nullopt;
    return d;
}

} // namespace engine
