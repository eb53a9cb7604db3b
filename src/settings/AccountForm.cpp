#include "AccountForm.h"

#include <QCoreApplication>

#include "SyncText.h"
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
    if (const std::optional<SyncProblem> problem = TransportProblem(url))
        return SyncProblemText(*problem);
    return std::nullopt;
}

QString CalendarUrlToStore(const QString& enteredUrl, const QString& storedServerUrl,
                           const QString& storedCalendarUrl, const std::optional<QStringList>& ticked)
{
    if (ticked)
        return ticked->join(QLatin1Char(' '));
    // Keeping the typed address here would have the sync take a server's root for a calendar.
    if (enteredUrl.trimmed() == storedServerUrl.trimmed())
        return storedCalendarUrl.trimmed();
    return {};
}

QString NewItemsCalendarToStore(const QStringList& synced, const QString& chosen)
{
    if (synced.isEmpty() || synced.contains(chosen))
        return chosen;
    return synced.front();
}

std::optional<QColor> SwatchColour(const QString& text)
{
    const QString t = text.trimmed();
    // Qt reads eight digits as #AARRGGBB; the servers' alpha comes last, and a swatch needs none.
    if (!t.startsWith(QLatin1Char('#')) || (t.size() != 7 && t.size() != 9))
        return std::nullopt;
    const QColor colour = QColor::fromString(t.left(7));
    if (!colour.isValid())
        return std::nullopt;
    return colour;
}
