#include "RetryAfter.h"

#include <QLocale>
#include <QTimeZone>

#include <algorithm>

namespace {
std::optional<QDateTime> HttpDate(const QString& value)
{
    // The weekday is left out: it says nothing the date does not, and a wrong one is no reason
    // to ignore the server.
    const QString text = value.simplified();
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    const QString rest = comma >= 0 ? text.mid(comma + 1).trimmed() : text.section(QLatin1Char(' '), 1);
    const QLocale c = QLocale::c();
    // IMF-fixdate ("Sun, 06 Nov 1994 08:49:37 GMT"), RFC 850 ("Sunday, 06-Nov-94 08:49:37 GMT")
    // and asctime ("Sun Nov  6 08:49:37 1994").
    for (const char* format : {"dd MMM yyyy HH:mm:ss 'GMT'", "dd-MMM-yy HH:mm:ss 'GMT'", "MMM d HH:mm:ss yyyy"}) {
        const QDateTime read = c.toDateTime(rest, QLatin1String(format));
        if (!read.isValid())
            continue;
        QDate date = read.date();
        if (date.year() < 1970) // a two-digit year of this century
            date = date.addYears(100);
        return QDateTime(date, read.time(), QTimeZone::utc());
    }
    return std::nullopt;
}
} // namespace

std::optional<std::chrono::seconds> RetryAfterDelay(const QByteArray& value, const QDateTime& now)
{
    const QByteArray text = value.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        bool ok = false;
        const qulonglong seconds = text.toULongLong(&ok); // not ok: more digits than fit, long anyway
        if (!ok || seconds > static_cast<qulonglong>(kMaxRetryAfter.count()))
            return kMaxRetryAfter;
        return std::chrono::seconds(seconds);
    }
    const std::optional<QDateTime> when = HttpDate(QString::fromLatin1(text));
    if (!when)
        return std::nullopt;
    return std::clamp(std::chrono::seconds(now.secsTo(*when)), std::chrono::seconds(0), kMaxRetryAfter);
}
