/*
 * Reads the whole number that a profile value begins with, and keeps "no usable number" apart from
 * 0.
 */
#include "ProfileInt.h"

#include <limits>

std::optional<int> ProfileInt(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype end = (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) ? 1 : 0;
    const qsizetype digitsStart = end;
    // isDigit also accepts the digits of other scripts; the limit of 128 leaves 0 to 9.
    while (end < t.size() && t.at(end).isDigit() && t.at(end).unicode() < 128)
        ++end;
    if (end == digitsStart)
        return std::nullopt;
    bool ok = false;
    const qlonglong value = t.left(end).toLongLong(&ok);
    // "12px" gives 12, while "2147483648" fits 64 bits but not int and gives none.
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}
