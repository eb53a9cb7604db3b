#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// What the Calendar Account dialog decides from its fields, without the dialog.

// Why OK cannot keep the address as typed, or none. An address is needed only to sync;
// one with a password inside is never kept, as it would land in the profile in the clear.
std::optional<QString> AccountFormProblem(const QString& urlText, bool syncEnabled);

// The "Calendar URL" to keep: the calendars ticked in a test's list, separated by spaces; else
// those kept before, while the address is still the one they were found on (a changed password
// only); else none, and the sync takes every calendar of the address (which may be one).
QString CalendarUrlToStore(const QString& enteredUrl, const QString& storedServerUrl,
                           const QString& storedCalendarUrl, const std::optional<QStringList>& ticked);

// The colour of a calendar's swatch: "#RRGGBB", or "#RRGGBBAA" as CalDAV servers write it;
// none for anything else.
std::optional<QColor> SwatchColour(const QString& text);

// The "New Items Calendar" to keep: the one chosen when it is among the calendars synced (none
// listed: any is), else the first of them; none when there is nothing to choose from.
QString NewItemsCalendarToStore(const QStringList& synced, const QString& chosen);
