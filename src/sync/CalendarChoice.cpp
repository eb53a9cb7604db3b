/*
 * Turns configured addresses and the calendars found on the server into one list without repeated
 * choices, and merges per-calendar reports into an account total. Addresses are compared through
 * Same, never as raw URLs, so spelling differences neither duplicate a calendar nor lose its name.
 * Nothing is kept between calls; FoldReport builds its total in the caller's report, so the order
 * of folding decides which calendar gets named.
 */
#include "CalendarChoice.h"

#include <QStringList>

#include <algorithm>

namespace {
// A trailing slash or none names the same collection.
QString Same(const QUrl& url)
{
    // Dot segments and doubled slashes go too: "/dav/./work/" and "/dav//work" both compare as
    // "/dav/work".
    QString text = url.adjusted(QUrl::StripTrailingSlash | QUrl::NormalizePathSegments).toString(QUrl::FullyEncoded);
    return text;
}

QString NameOf(const QUrl& url)
{
    // Without stripping the slash first, "/dav/work/" would give an empty last section instead of
    // "work".
    const QString path = url.adjusted(QUrl::StripTrailingSlash).path();
    const QString last = path.section(QLatin1Char('/'), -1);
    return last.isEmpty() ? url.toString() : last;
}
} // namespace

std::vector<ChosenCalendar> ChooseCalendars(const std::vector<CalendarInfo>& found, const QList<QUrl>& chosen,
                                            const QUrl& newItems)
{
    std::vector<ChosenCalendar> calendars;
    if (chosen.isEmpty()) {
        for (const CalendarInfo& info : found)
            calendars.push_back({info.url, info.displayName.isEmpty() ? NameOf(info.url) : info.displayName, false,
                                 info.writable});
    } else {
        for (const QUrl& url : chosen) {
            // The first spelling of a repeated address wins and keeps its place.
            const bool twice = std::any_of(calendars.cbegin(), calendars.cend(),
                                           [&](const ChosenCalendar& c) { return Same(c.url) == Same(url); });
            if (twice)
                continue;
            const auto info = std::find_if(found.cbegin(), found.cend(),
                                           [&](const CalendarInfo& i) { return Same(i.url) == Same(url); });
            // An address the server did not list is still synced, named from its path and taken as
            // writable.
            const bool known = info != found.cend();
            calendars.push_back({url, known && !info->displayName.isEmpty() ? info->displayName : NameOf(url), false,
                                 !known || info->writable});
        }
    }
    // front() below needs at least one entry.
    if (calendars.empty())
        return calendars;
    auto target = std::find_if(calendars.begin(), calendars.end(), [&](const ChosenCalendar& c) {
        return !newItems.isEmpty() && Same(c.url) == Same(newItems);
    });
    if (target == calendars.end())
        target = std::find_if(calendars.begin(), calendars.end(), [](const ChosenCalendar& c) { return c.writable; });
    (target != calendars.end() ? *target : calendars.front()).takesNewItems = true;
    return calendars;
}

QList<QUrl> SplitCalendarUrls(const QString& text)
{
    QList<QUrl> urls;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        urls << QUrl(part, QUrl::StrictMode);
    return urls;
}

void FoldReport(SyncReport& account, const SyncReport& one, const QString& name, bool several)
{
    account.received += one.received;
    account.removed += one.removed;
    account.created += one.created;
    account.acknowledged += one.acknowledged;
    account.snoozed += one.snoozed;
    account.keptFromEmpty += one.keptFromEmpty;
    account.duplicates += one.duplicates;
    account.ignored += one.ignored;
    account.updated += one.updated;
    account.overruled += one.overruled;
    account.retryAfter = std::max(account.retryAfter, one.retryAfter);
    if (one.readOnly && !account.readOnly) {
        account.readOnly = true;
        // A problem already recorded keeps its calendar's name; a refused write must not replace
        // it.
        if (account.Ok() && several)
            account.calendar = name;
    }
    // A first problem does replace the name a refused write left: if A refuses and B then fails, B
    // is named.
    if (!one.Ok() && account.Ok()) {
        account.problem = one.problem;
        account.failure = one.failure;
        account.calendar = several ? name : QString();
    }
}
