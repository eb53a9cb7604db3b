/*
 * Writes days and times as the item table's texts and accepts only the exact form it writes, so
 * each day or minute has a single text and equal texts mean equal values.
 */
#include "ItemKeys.h"

QString DateKey(const QDate& date)
{
    return QStringLiteral("%1-%2-%3").arg(date.month()).arg(date.day()).arg(date.year());
}

QString TimeKey(const QTime& time)
{
    return QStringLiteral("%1:%2")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

bool IsTimeKey(const QString& text)
{
    if (text.size() != 5 || text.at(2) != QLatin1Char(':'))
        return false;
    // Each character is checked because toInt also takes a sign: "+7" reads as 7 and would let
    // "+7:05" through.
    for (int i : {0, 1, 3, 4})
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return false;
    return text.left(2).toInt() < 24 && text.mid(3).toInt() < 60;
}

std::optional<QDate> ParseDateKey(const QString& text)
{
    const QDate date = QDate::fromString(text, QStringLiteral("M-d-yyyy"));
    // Only the form DateKey writes: no leading zeros, four-digit year.
    if (!date.isValid() || DateKey(date) != text)
        return std::nullopt;
    return date;
}
