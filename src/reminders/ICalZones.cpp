#include "ICalZones.h"

#include <QTimeZone>

#include <libical/ical.h>

QByteArray ZoneNameFromId(QByteArray id)
{
    id = id.trimmed();
    if (id.startsWith(':'))
        id.remove(0, 1);
    // A path into the zone database names the zone by its place there.
    const qsizetype cut = id.lastIndexOf("zoneinfo/");
    if (cut >= 0)
        id = id.mid(cut + 9);
    if (id.startsWith("posix/") || id.startsWith("right/"))
        id = id.mid(6);
    return id;
}

QByteArray LocalZoneName()
{
    // Qt reads TZ, then the /etc/localtime link, then /etc/timezone; it keeps a path form
    // of TZ as it is.
    const QByteArray tz = qgetenv("TZ");
    if (!tz.isEmpty() && tz != ":/etc/localtime")
        return ZoneNameFromId(tz);
    return ZoneNameFromId(QTimeZone::systemTimeZoneId());
}

icaltimezone* BuiltinZone(const QByteArray& name)
{
    PrepareLibical();
    if (name.isEmpty())
        return nullptr;
    if (name == "UTC" || name == "Etc/UTC" || name == "Etc/GMT" || name == "GMT")
        return icaltimezone_get_utc_timezone();
    return icaltimezone_get_builtin_timezone(name.constData());
}

void PrepareLibical()
{
    static const bool prepared = [] {
        icalerror_set_errors_are_fatal(0);
        return true;
    }();
    (void)prepared;
}
