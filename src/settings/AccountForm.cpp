#include "AccountForm.h"

#include <QCoreApplication>

#include "sync/SyncSettings.h"

std::optional<QString> AccountFormProblem(const QString& urlText, bool syncEnabled)
{
    const QString text = urlText.trimmed();
    if (text.isEmpty())
        return syncEnabled ? std::optional<QString>(QCoreApplication::translate(
                                 "AccountForm", "Enter the address of the server or calendar to sync with."))
                           : std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    // With sync off the address only waits in the profile, but a password in it never does.
    if (!syncEnabled && url.password().isEmpty())
        return std::nullopt;
    return TransportProblem(url);
}

QString CalendarUrlToStore(const QString& enteredUrl, const QString& storedServerUrl,
                           const QString& storedCalendarUrl, const std::optional<QUrl>& picked)
{
    if (picked)
        return picked->toString();
    // Keeping the typed address here would have the sync take a server's root for a calendar.
    if (enteredUrl.trimmed() == storedServerUrl.trimmed())
        return storedCalendarUrl.trimmed();
    return {};
}
