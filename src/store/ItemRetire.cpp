#include "ItemRetire.h"

#include "core/AlarmCheck.h"
#include "CAddRst.h"
#include "core/ItemKeys.h"
#include "core/RepeatRule.h"

namespace {
// The first occurrence after the minute `after`: the series' own where the item is one,
// else by its rule.
std::optional<Occurrence> NextAfter(const Item& item, const QDateTime& after, const SeriesSteps& series)
{
    const QDate day = item.Day();
    // A one-off item asks nothing: most retires cost no look beside the table.
    if (series && !item.prepare.isEmpty()) {
        const SeriesStep step = series(item, after);
        if (step.isSeries)
            return step.next;
    }
    return day.isValid() ? NextOccurrenceAfter(item.prepare, day, item.time, after.date(), TimeKey(after.time()))
                         : std::nullopt;
}
} // namespace

bool RetireItem(CAddRst& store, const Item& item, const QDateTime& now, const SeriesSteps& series)
{
    return store.Retire(item, NextAfter(item, now, series));
}

void MoveStaleRepeats(CAddRst& store, const QDateTime& start, const SeriesSteps& series)
{
    const QDate windowStart = start.date().addDays(-kMissedDays);
    // Read first: most starts find nothing to move, and then take no write lock.
    std::vector<std::pair<Item, Occurrence>> stale;
    for (Item& item : store.RepeatingItems()) {
        const QDate day = item.Day();
        if (!day.isValid() || day >= windowStart)
            continue;
        // The first occurrence after the day before the window: on its first day or later.
        if (auto next = NextAfter(item, QDateTime(windowStart.addDays(-1), QTime(23, 59)), series))
            stale.emplace_back(std::move(item), std::move(*next));
    }
    if (stale.empty())
        return;
    store.InTransaction([&] {
        for (const auto& [item, next] : stale)
            store.Retire(item, next);
    });
}

void RetireItems(CAddRst& store, const std::vector<Item>& listed, const QDateTime& now, const SeriesSteps& series)
{
    // The series' steps first: they read beside the table, which the transaction holds.
    std::vector<std::optional<Occurrence>> nexts;
    for (const Item& item : listed)
        nexts.push_back(NextAfter(item, now, series));
    store.InTransaction([&] {
        for (size_t i = 0; i < listed.size(); ++i)
            store.Retire(listed[i], nexts[i]);
    });
}
