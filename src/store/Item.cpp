/*
 * Orders items and derives the texts shown for them and the contents that tell them apart, working
 * from the item's stored texts.
 */
#include "Item.h"

#include "core/ItemKeys.h"

#include "core/Utf8Text.h"

#include <algorithm>

QDate Item::Day() const
{
    return ParseDateKey(date).value_or(QDate());
}

void SortOldestFirst(std::vector<Item>& items)
{
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        // Days are compared parsed because a DateKey begins with the month: as text, 12-31-2026
        // would sort after 01-01-2027.
        const QDate dayA = a.Day();
        const QDate dayB = b.Day();
        return dayA != dayB ? dayA < dayB : a.time < b.time;
    });
}

QString ReminderText(const Item& item, const QDate& today)
{
    // An imported event often has a title and no details: the title then stands in for them.
    const QString words = Utf8Prefix(item.matter.isEmpty() ? item.title : item.matter, kMaxShownTextBytes);
    const QString text = item.time + QStringLiteral("--") + words;
    // A date that does not parse gives an invalid day, which compares as earlier than any valid
    // one, so its text is put in front.
    return item.Day() < today ? item.date + QLatin1Char(' ') + text : text;
}

QString ReminderHeading(const Item& item)
{
    if (item.matter.isEmpty() || item.title.trimmed().isEmpty())
        return QString();
    return Utf8Prefix(item.title, kMaxShownTextBytes);
}

QStringList ItemIdentity(const Item& item)
{
    return {item.date, item.time, item.title, item.matter, item.wave};
}
