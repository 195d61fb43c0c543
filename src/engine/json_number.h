#pragma once

#include <QJsonValue>
#include <QtGlobal>
#include <optional>

namespace engine {

// JSON gives every number back as a double. These read one with checks: nothing comes
// back for a value that is not a finite number (texts, booleans, objects, null, NaN,
// infinities) or that lies outside the asked range.

// The largest whole number a double holds exactly (2^53).
inline constexpr qint64 kJsonWholeLimit = qint64(1) << 53;

// A whole amount: the number's fraction is cut toward zero ("the whole part"); the value
// must lie within lo..hi, which themselves lie within +-2^53. Only for what the game keeps
// whole (counts, flags, stages): a value that may hold a fraction is read with jsonReal, so a
// record gives back exactly what was saved.
std::optional<qint64> jsonWhole(const QJsonValue& value, qint64 lo = -kJsonWholeLimit,
                                qint64 hi = kJsonWholeLimit);

// A real within lo..hi.
std::optional<double> jsonReal(const QJsonValue& value, double lo = -double(kJsonWholeLimit),
                               double hi = double(kJsonWholeLimit));

} // namespace engine
