#pragma once

#include <QString>
#include <QtGlobal>

namespace engine {

// Every number format the game's texts use lives here.

// Amounts below 100,000 in full; above, thousands "k", from 10,000,000 millions "m", from
// 1,000,000,000 billions "b", from 10^13 trillions "t"; one digit after the point, cut and
// never rounded: 123456 -> "123.4k".
QString shortNumber(qint64 amount);

// A real written as its shortest decimal, a whole one with ".0" (30.0, 16.5, 1.3).
QString realText(double value);

// A price in the largest unit that leaves a whole part of at least 1 (m, b or t), with as
// many decimals as it needs and no trailing zeros: 1280000000 -> "1.28b".
QString keyPriceText(qint64 amount);

// A real rounded to at most `decimals` places first, then written as realText (0.59, 30.0).
QString roundedRealText(double value, int decimals);

// The one rounding of an amount to a whole number: to the nearest, halves up (114.6 -> 115,
// 115.5 -> 116).
qint64 roundHalfUp(double value);

// A town price by its whole part in one unit: up to 99999 in full, then whole thousands "k"
// up to 9999k, millions "m" up to 999m, billions "b" up to 9999b, trillions "t" beyond.
QString townPriceText(double price);

} // namespace engine
