#include "ItemRetire.h"

#include "core/AlarmCheck.h"
#include "CAddRst.h"
#include "core/ItemKeys.h"
#include "core/RepeatRule.h"

bool RetireItem(CAddRst& store, const Item& item, const QDateTime& now)
{
    const QDate day = item.Day();
    const auto next = day.isValid() ? NextOccurrenceAfter(item.prepare, day, item.time, now.date(), TimeKey(now.time()))
                                    : std::nullopt;
    return store.Retire(item, next);
}

void MoveStaleRepeats(CAddRst& store, const QDateTime& start)
{
    const QDate windowStart = start.date().addDays(-kMissedDays);
    // Read first: most starts find nothing to move, and then take no write lock.
    std::vector<std::pair<Item, Occurrence>> stale;
    for (Item& item : store.RepeatingItems()) {
        const QDate day = item.Day();
        if (!day.isValid() || day >= windowStart)
            continue;
        // The first occurrence after the day before the window: on its first day or later.
        if (auto next = NextOccurrenceAfter(item.prepare, day, item.time, windowStart.addDays(-1),
                                            QStringLiteral("23:59")))
            stale.emplace_back(std::move(item), std::move(*next));
    }
    if (stale.empty())
        return;
    store.InTransaction([&] {
        for (const auto& [item, next] : stale)
            store.Retire(item, next);
    });
}

void RetireItems(CAddRst& store, const std::vector<Item>& listed, const QDateTime& now)
{
    store.InTransaction([&] {
        for (const Item& item : listed)
            RetireItem(store, item, now);
    });
}
