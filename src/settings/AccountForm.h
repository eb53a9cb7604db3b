#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// What the Calendar Account dialog decides from its fields, without the dialog.

// Why OK cannot keep the address as typed, or none. An address is needed only to sync;
// one with a password inside is never kept, as it would land in the profile in the clear.
std::optional<QString> AccountFormProblem(const QString& urlText, bool syncEnabled);

// The "Calendar URL" to keep: the calendar picked from a test's list; else the calendar kept
// before, while the address is still the one it was found on (a changed password only);
// else none, and the sync finds the calendar from the address itself (which may be one).
QString CalendarUrlToStore(const QString& enteredUrl, const QString& storedServerUrl,
                           const QString& storedCalendarUrl, const std::optional<QUrl>& picked);
