#include "TransferText.h"

#include "ui/StoreErrorText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
QString Tr(const char* text)
{
    return QCoreApplication::translate("TransferText", text);
}

// The English texts keep their own words for one; the plural text, with %n, carries each
// language's plural forms.
QString Counted(int count, const QString& one, const QString& many)
{
    if (count == 1)
        return QLatin1Char(' ') + one;
    if (count > 1)
        return QLatin1Char(' ') + many;
    return {};
}
} // namespace

QString ImportSummaryText(const ImportCounts& counts, const QString& itemsPath)
{
    QStringList skipped;
    const auto skip = [&](int count, const QString& why) {
        if (count > 0)
            skipped << Tr(QT_TRANSLATE_NOOP("TransferText", "%1 (%2)")).arg(count).arg(why);
    };
    skip(counts.past, Tr(QT_TRANSLATE_NOOP("TransferText", "past")));
    skip(counts.duplicate, Tr(QT_TRANSLATE_NOOP("TransferText", "already there")));
    skip(counts.cancelled, Tr(QT_TRANSLATE_NOOP("TransferText", "cancelled or done")));
    skip(counts.noDate, Tr(QT_TRANSLATE_NOOP("TransferText", "no date")));
    skip(counts.invalid, Tr(QT_TRANSLATE_NOOP("TransferText", "invalid")));
    QString text = counts.imported == 1
        ? QCoreApplication::translate("TransferText", "Imported 1 reminder")
        : QCoreApplication::translate("TransferText", "Imported %n reminders", nullptr, counts.imported);
    if (!skipped.isEmpty())
        text += QCoreApplication::translate("TransferText", ", skipped %1")
                    .arg(skipped.join(QCoreApplication::translate("TransferText", ", ")));
    text += QCoreApplication::translate("TransferText", ".");
    text += Counted(counts.late,
                    QCoreApplication::translate("TransferText", "1 event is still to come but its alarm time has "
                                                                "passed: it reminds at the next minute."),
                    QCoreApplication::translate("TransferText", "%n events are still to come but their alarm times "
                                                                "have passed: they remind at the next minute.",
                                                nullptr, counts.late));
    text += Counted(counts.replaced,
                    QCoreApplication::translate("TransferText", "1 event imported before had changed: its earlier "
                                                                "reminder was replaced."),
                    QCoreApplication::translate("TransferText", "%n events imported before had changed: their "
                                                                "earlier reminders were replaced.",
                                                nullptr, counts.replaced));
    text += Counted(counts.withdrawn,
                    QCoreApplication::translate("TransferText", "1 event imported before is cancelled or done now: "
                                                                "its reminder was removed."),
                    QCoreApplication::translate("TransferText", "%n events imported before are cancelled or done "
                                                                "now: their reminders were removed.",
                                                nullptr, counts.withdrawn));
    text += Counted(counts.endDropped,
                    QCoreApplication::translate("TransferText", "1 repeating reminder lost the end of its series "
                                                                "(UNTIL or COUNT): it repeats until deleted."),
                    QCoreApplication::translate("TransferText", "%n repeating reminders lost the end of their series "
                                                                "(UNTIL or COUNT): they repeat until deleted.",
                                                nullptr, counts.endDropped));
    text += Counted(counts.nextOnly,
                    QCoreApplication::translate("TransferText", "1 event repeats in a way Tidewell can't keep: only "
                                                                "its next occurrence was imported."),
                    QCoreApplication::translate("TransferText", "%n events repeat in a way Tidewell can't keep: only "
                                                                "their next occurrences were imported.",
                                                nullptr, counts.nextOnly));
    if (counts.imported > 0)
        text += QLatin1Char(' ') + QCoreApplication::translate("TransferText", "They are in %1.").arg(itemsPath);
    return text;
}

QString TransferText(const TransferOutcome& outcome, const QString& itemsPath)
{
    if (outcome.storeFailure)
        return StoreErrorText(outcome.storeFailure->WithConsequence(outcome.message));
    return outcome.counts ? ImportSummaryText(*outcome.counts, itemsPath) : outcome.message;
}
