/*
 * Reads an hour and a minute from a stored text so leniently that a valid time comes out whatever
 * the text holds.
 */
#include "OffTime.h"

#include <algorithm>

namespace {
// Both calls pass at most two characters, so the value stays within 99 and cannot overflow. "7:"
// stops at the colon and gives 7.
int LeadingNumber(const QString& part)
{
    int value = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}
} // namespace

QTime OffTimeFromText(const QString& stored)
{
    const int hour = LeadingNumber(stored.left(2));
    const int minute = LeadingNumber(stored.right(2));
    return QTime(std::min(hour, 23), std::min(minute, 59));
}
