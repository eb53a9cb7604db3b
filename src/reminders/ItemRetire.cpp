/*
 * Moves repeating items on and deletes the others, working on the current row of a CAddRst record
 * set. A DueItem is a copy of a row with its bookmark, so SeekItem finds the row again and
 * compares it before a listed item is written. The two functions that change several items do so
 * inside one transaction.
 */
#include "ItemRetire.h"

#include "AlarmCheck.h"
#include "CAddRst.h"
#include "ItemKeys.h"
#include "RepeatRule.h"

void RetireCurrentItem(CAddRst& items, const QDateTime& now)
{
    // A date that cannot be parsed gives no next occurrence, so such an item is deleted like a
    // one-off.
    const std::optional<QDate> day = ParseDateKey(items.m_date);
    const auto next = day ? NextOccurrenceAfter(items.m_prepare, *day, items.m_time, now.date(), TimeKey(now.time()))
                          : std::nullopt;
    if (!next) {
        items.Delete();
        return;
    }
    items.Edit();
    items.m_date = DateKey(next->date);
    items.m_prepare = next->prepare;
    items.Update();
}

std::vector<DueItem> ReadDayItems(CAddRst& records, const QDate& day)
{
    std::vector<DueItem> items;
    records.Open(DateKey(day));
    if (!records.IsEOF())
        records.MoveFirst();
    for (; !records.IsEOF(); records.MoveNext())
        items.push_back({day, records.m_time, records.m_title, records.m_matter, records.m_wave,
                         records.GetBookmark(), records.m_prepare});
    return items;
}

bool SeekItem(CAddRst& items, const DueItem& item)
{
    const QString day = DateKey(item.day);
    if (!items.IsOpenOn(day))
        items.Open(day);
    items.SetBookmark(item.bookmark);
    return !items.IsEOF() && items.m_date == day && items.m_time == item.time && items.m_title == item.title
        && items.m_matter == item.matter && items.m_wave == item.wave && items.m_prepare == item.prepare;
}

void MoveStaleRepeats(CAddRst& items, const QDateTime& start)
{
    const QDate windowStart = start.date().addDays(-kMissedDays);
    // Read first: most starts find nothing to move, and then take no write lock.
    std::vector<DueItem> stale;
    for (items.OpenRepeating(); !items.IsEOF(); items.MoveNext()) {
        const std::optional<QDate> day = ParseDateKey(items.m_date);
        // The window's first day itself is not stale, and an item with an unreadable date is left
        // alone.
        if (day && *day < windowStart)
            stale.push_back({*day, items.m_time, items.m_title, items.m_matter, items.m_wave,
                             items.GetBookmark(), items.m_prepare});
    }
    // The read ends before any write starts; SeekItem opens the set again on each item's own day.
    items.Close();
    if (stale.empty())
        return;
    items.InTransaction([&] {
        for (const DueItem& item : stale) {
            // The first occurrence after the day before the window: on its first day or later.
            const auto next = NextOccurrenceAfter(item.prepare, item.day, item.time, windowStart.addDays(-1),
                                                  QStringLiteral("23:59"));
            // With a window that starts on the 10th, the search runs from the 9th at 23:59, so the
            // 10th at 00:00 already counts. An item without a next occurrence is left in place
            // here, whereas RetireCurrentItem deletes it.
            if (!next || !SeekItem(items, item))
                continue;
            items.Edit();
            items.m_date = DateKey(next->date);
            items.m_prepare = next->prepare;
            items.Update();
        }
    });
}

void RetireItems(CAddRst& items, const std::vector<DueItem>& listed, const QDateTime& now)
{
    items.InTransaction([&] {
        for (const DueItem& item : listed) {
            // The seek must come directly before the retire, which acts on whatever row is
            // current.
            if (SeekItem(items, item))
                RetireCurrentItem(items, now);
        }
    });
}
