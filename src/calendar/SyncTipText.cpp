/*
 * Turns the outcome of a calendar sync into one translated line, or into an empty text when there
 * is nothing to tell. A read-only calendar and reminders kept from an empty listing return a
 * finished sentence of their own. A failure leaves the first switch instead and is put together
 * from two parts, when the last sync was and why this one failed.
 */
#include "SyncTipText.h"

#include <QCoreApplication>

namespace {
// Looks a text up under the same context that the QT_TRANSLATE_NOOP marks below give it; under
// another one the lookup would miss and the English text would show.
QString Tr(const char* text)
{
    return QCoreApplication::translate("SyncTip", text);
}
} // namespace

QString SyncTipText(const SyncTipFacts& tip)
{
    using Kind = SyncTipFacts::Kind;
    switch (tip.kind) {
    case Kind::None:
        return {};
    case Kind::ReadOnly:
        return tip.calendar.isEmpty()
            ? Tr(QT_TRANSLATE_NOOP("SyncTip", "Calendar sync: the calendar is read-only; reminders closed here stay "
                                              "open on your other devices"))
            : Tr(QT_TRANSLATE_NOOP("SyncTip", "Calendar sync: the calendar \"%1\" is read-only; reminders closed here "
                                              "stay open on your other devices"))
                  .arg(tip.calendar);
    case Kind::KeptFromEmpty:
        return tip.kept == 1
            ? Tr(QT_TRANSLATE_NOOP("SyncTip", "Calendar sync: the calendar listed no events; 1 reminder kept until "
                                              "it does so again"))
            : Tr(QT_TRANSLATE_NOOP("SyncTip", "Calendar sync: the calendar listed no events; %1 reminders kept until "
                                              "it does so again"))
                  .arg(tip.kept);
    case Kind::Failed:
        break;
    }
    // Stays as it is when lastSynced is empty. Otherwise a sync of today gives just its time, such
    // as 14:05, and an older one its day as well, such as 3 May 14:05.
    QString when = Tr(QT_TRANSLATE_NOOP("SyncTip", "not synced yet"));
    if (tip.lastSynced)
        when = Tr(QT_TRANSLATE_NOOP("SyncTip", "last synced %1"))
                   .arg(tip.lastSynced->toString(tip.syncedToday ? QStringLiteral("HH:mm") : QStringLiteral("d MMM HH:mm")));
    QString why;
    switch (tip.failure) {
    case DavFailure::Unreachable:
        why = Tr(QT_TRANSLATE_NOOP("SyncTip", "server not reachable"));
        break;
    case DavFailure::Login:
        why = Tr(QT_TRANSLATE_NOOP("SyncTip", "wrong password"));
        break;
    case DavFailure::Server:
        why = Tr(QT_TRANSLATE_NOOP("SyncTip", "server error"));
        break;
    default:
        why = Tr(QT_TRANSLATE_NOOP("SyncTip", "see Calendar Account"));
        break;
    }
    if (!tip.calendar.isEmpty())
        why = Tr(QT_TRANSLATE_NOOP("SyncTip", "%1 at \"%2\"")).arg(why, tip.calendar);
    // One call fills both places in a single pass, so a percent sign followed by a digit inside an
    // inserted text is left alone.
    return Tr(QT_TRANSLATE_NOOP("SyncTip", "Calendar sync: %1, %2")).arg(when, why);
}
