#pragma once

#include "CalendarSync.h"
#include "Discovery.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <vector>

// One calendar of the account to sync, by its address and the name the user knows it by.
struct ChosenCalendar {
    QUrl url;
    QString name;
    bool takesNewItems = false; // items of no calendar are sent here
    bool writable = true;       // as far as the server said
};

// The calendars to sync: the chosen addresses in their order when there are any (named as the
// server names them where `found` holds them), else every calendar found. Exactly one takes new
// items: the one `newItems` names when it is among them, else the first the server did not
// call read-only, else the first.
std::vector<ChosenCalendar> ChooseCalendars(const std::vector<CalendarInfo>& found, const QList<QUrl>& chosen,
                                            const QUrl& newItems);

// Splits "Calendar URL" on spaces into addresses; none when it is empty.
QList<QUrl> SplitCalendarUrls(const QString& text);

// One calendar's report folded into the account's: counts summed, the longest wait kept, the
// first problem (or refused write) kept and, with `several` calendars, named by `name`.
void FoldReport(SyncReport& account, const SyncReport& one, const QString& name, bool several);
