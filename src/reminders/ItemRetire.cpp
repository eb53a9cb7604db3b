#include "ItemRetire.h"

#include "AlarmCheck.h"
#include "CAddRst.h"
#include "ItemKeys.h"
#include "RepeatRule.h"

void RetireCurrentItem(CAddRst& items, const QDateTime& now)
{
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

void RetireItems(CAddRst& items, const std::vector<DueItem>& listed, const QDateTime& now)
{
    items.InTransaction([&] {
        for (const DueItem& item : listed) {
            if (!items.IsOpenOn(DateKey(item.day)))
                items.Open(DateKey(item.day));
            items.SetBookmark(item.bookmark);
            if (!items.IsEOF())
                RetireCurrentItem(items, now);
        }
    });
}
