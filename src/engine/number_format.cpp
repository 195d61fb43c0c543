/*
 * Turns amounts and prices into short texts by picking a unit from a table whose first matching
 * row ends the search. The order of the rows therefore decides the result. The qint64 formats
 * split amounts by integer division, so no floating-point error can shift a digit.
 */
#include "engine/number_format.h"

#include <QLocale>
#include <cmath>

namespace engine {

QString shortNumber(qint64 amount) {
    // Negative amounts also leave here, in full.
    if (amount < 100000) return QString::number(amount);
    struct Band {
        qint64 from;
        qint64 unit;
        char suffix;
    };
    static constexpr Band bands[] = {
        {10000000000000LL, 1000000000000LL, 't'},
        {1000000000LL, 1000000000LL, 'b'},
        {10000000LL, 1000000LL, 'm'},
        {100000LL, 1000LL, 'k'},
    };
    for (const Band& b : bands) {
        if (amount < b.from) continue;
        // Whole tenths of the unit: the cut happens here, in integers.
        const qint64 tenths = amount / (b.unit / 10);
        // 123456 falls in the "k" band: 123456 / 100 = 1234 tenths, giving "123.4k".
        return QStringLiteral("%1.%2%3").arg(tenths / 10).arg(tenths % 10).arg(QChar(b.suffix));
    }
    return QString::number(amount);
}

QString realText(double value) {
    // The finite and size checks come before the cast, which is undefined for values a qint64
    // cannot hold.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value)) + QStringLiteral(".0");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString roundedRealText(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return realText(std::round(value * scale) / scale);
}

QString keyPriceText(qint64 amount) {
    static constexpr struct {
        qint64 unit;
        char suffix;
    } units[] = {{1000000000000LL, 't'}, {1000000000LL, 'b'}, {1000000LL, 'm'}};
    for (const auto& u : units) {
        // Millions take whatever is left, so 500000 becomes "0.5m". The padding keeps leading
        // zeros: 1050000 leaves 50000, padded to "050000", giving "1.05m".
        if (amount < u.unit && u.suffix != 'm') continue;
        QString text = QString::number(amount / u.unit);
        // The fraction exactly, in integers, trailing zeros dropped.
        QString fraction =
            QString::number(amount % u.unit)
                .rightJustified(QString::number(u.unit).size() - 1, QLatin1Char('0'));
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        if (!fraction.isEmpty()) text += QLatin1Char('.') + fraction;
        return text + QLatin1Char(u.suffix);
    }
    return QString::number(amount);
}

qint64 roundHalfUp(double value) {
    // Halves go up for negative values too: -2.5 becomes -2.
    return qint64(std::floor(value + 0.5));
}

QString townPriceText(double price) {
    struct Unit {
        double below, unit;
        const char* suffix;
    };
    static const Unit units[] = {{1e5, 1, ""}, {1e7, 1e3, "k"}, {1e9, 1e6, "m"}, {1e13, 1e9, "b"}};
    // The limits are exclusive: 99999 stays in full, 100000 becomes "100k".
    for (const Unit& u : units)
        if (price < u.below)
            return QString::number(qint64(std::floor(price / u.unit))) + QLatin1String(u.suffix);
    return QString::number(qint64(std::floor(price / 1e12))) + u't';
}

} // namespace engine
