/*
 * Reads the calendar account from the profile and derives from it the password's key and the
 * verdict on an address. Reading reports no errors: whatever the values parse to goes into
 * SyncSettings, and TransportProblem turns a bad address down later, when a sync is about to use
 * it.
 */
#include "SyncSettings.h"

#include "CalendarChoice.h"
#include "platform/Profile.h"

#include <QHostAddress>

namespace {
QString Value(const Profile& profile, const char* key)
{
    return profile.GetProfileString(QLatin1String(kSyncSection), QLatin1String(key), {}).trimmed();
}

bool IsLoopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}
} // namespace

SyncSettings ReadSyncSettings(const Profile& profile)
{
    SyncSettings settings;
    settings.enabled = profile.GetProfileInt(QLatin1String(kSyncSection), QStringLiteral("Enabled"), 0) == 1;
    settings.serverUrl = QUrl(Value(profile, "Server URL"), QUrl::StrictMode);
    settings.user = Value(profile, "User");
    settings.calendarUrls = SplitCalendarUrls(Value(profile, "Calendar URL"));
    if (!settings.calendarUrls.isEmpty())
        settings.calendarUrl = settings.calendarUrls.front();
    settings.newItemsCalendar = QUrl(Value(profile, "New Items Calendar"), QUrl::StrictMode);
    settings.passwordCommand = SplitCommand(Value(profile, "Password Command"));
    return settings;
}

QString CalendarSyncKey(const SyncSettings& settings)
{
    const QUrl target = settings.Target();
    if (target.host().isEmpty())
        return {};
    QString key = settings.user + QLatin1Char('@') + target.host();
    // Only a port written in the address counts, even the default one: "user@host:443" and
    // "user@host" are different keys.
    if (target.port() != -1)
        key += QLatin1Char(':') + QString::number(target.port());
    return key;
}

QStringList SplitCommand(const QString& text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

std::optional<SyncProblem> TransportProblem(const QUrl& url)
{
    // Tested first, as an empty QUrl is also invalid and would be told as a malformed address.
    if (url.isEmpty())
        return SyncProblem{SyncFault::NoAddress};
    if (!url.isValid() || url.host().isEmpty())
        return SyncProblem{SyncFault::NotWebAddress, {url.toString()}};
    // Refused for HTTPS too; only the host is passed on, which keeps the password out of the
    // message.
    if (!url.password().isEmpty())
        return SyncProblem{SyncFault::PasswordInAddress, {url.host()}};
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return std::nullopt;
    if (scheme == QLatin1String("http")) {
        if (IsLoopback(url.host()))
            return std::nullopt;
        return SyncProblem{SyncFault::NotEncrypted, {url.host()}};
    }
    return SyncProblem{SyncFault::NotHttp, {url.toString()}};
}
