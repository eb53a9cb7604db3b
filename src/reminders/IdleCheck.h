#pragma once

#include "platform/FileStamp.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QStringList>

#include <optional>

// What a check that went through leaves for the periods after it: enough to tell, from the
// clock and one stat of the profile and of the item file, that a check then would find
// nothing to do. While the profile, the item file and the program's own item changes stay
// as they were, a check can only find something at the next item's minute, at the shut-down
// minute, or on another day.
struct CheckBaseline {
    QDateTime checkedAt;
    QTime nextDue; // the first minute of the day a check may act at; invalid: none left today
    FileStamp profile;
    QString itemsPath;
    FileStamp items;
    quint64 storeChanges = 0;
};

// The first minute, from `now`'s on, at which a check acts on the day of `now`: an item's
// TimeKey among `itemTimes` (others are never due) or the shut-down minute when it is on.
// Invalid when there is none left that day.
QTime NextDue(const QDateTime& now, const QStringList& itemTimes, const QString& offTime,
              int isForceOff);

// A look at the clock and the two files between checks.
struct IdleLook {
    QDateTime now;
    std::optional<FileStamp> profile; // none: the file could not be examined
    std::optional<FileStamp> items;
    quint64 storeChanges = 0;
};

// Whether a check at `look.now` would find nothing to do, after the baseline's check and
// the idle looks since, the last of them at `previous`. A clock set back, another day, a
// due minute or any change to the files says no.
bool NothingToDo(const CheckBaseline& baseline, const QDateTime& previous, const IdleLook& look);

// A file whose last change is this close to `nowNs` may change again within the same tick of
// the file system's clock and keep its stamp: no baseline may rest on it.
bool IsQuiet(const FileStamp& stamp, qint64 nowNs);
