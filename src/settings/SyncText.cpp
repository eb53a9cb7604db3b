#include "SyncText.h"

#include "ui/StoreErrorText.h"

#include <QCoreApplication>

QString SyncProblemText(const SyncReport& report)
{
    if (report.storeFailure) {
        const QString failure = StoreErrorText(*report.storeFailure);
        return report.calendar.isEmpty()
            ? failure
            : QCoreApplication::translate("SyncText", "%1: %2").arg(report.calendar, failure);
    }
    return report.problem;
}

QString SyncSummaryText(const SyncReport& report)
{
    if (!report.Ok())
        return QCoreApplication::translate("SyncText", "Calendar sync: %1").arg(SyncProblemText(report));
    return QCoreApplication::translate("SyncText", "Calendar sync: %1 received, %2 removed, %3 sent, %4 acknowledged.")
        .arg(report.received)
        .arg(report.removed)
        .arg(report.created)
        .arg(report.acknowledged);
}
