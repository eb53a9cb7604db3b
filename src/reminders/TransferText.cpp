/*
 * Turns the result of an import or export into the text a person reads. TransferText picks the
 * wording by the outcome's fault: success goes to the import or export summary, a file that could
 * not be read or written is described by CouldNot, a refused one by ICalProblemText, and a store
 * failure is handed on to StoreErrorText. The helpers return either whole sentences or fragments
 * that fit inside another sentence, so a changed wording has to keep its capital letter, full stop
 * and leading space in step with its caller. Nothing is kept between calls; the texts depend on
 * the arguments, the application's name and the translations installed.
 */
#include "TransferText.h"

#include "ui/StoreErrorText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// Translates a literal that the caller has marked with QT_TRANSLATE_NOOP, which leaves the text as
// it is and only lets the translation tools find it. The context there and here must be the same,
// or the lookup finds nothing and the English text appears. No count is passed on, so texts with
// %n call translate themselves.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TransferText", text);
}

// The English texts keep their own words for one; the plural text, with %n, carries each
// language's plural forms.
QString Counted(int count, const QString& one, const QString& many)
{
    // The space in front lets the result be appended straight after a finished sentence. With 0
    // nothing is added, not even the space, so callers append without checking the count first.
    if (count == 1)
        return QLatin1Char(' ') + one;
    if (count > 1)
        return QLatin1Char(' ') + many;
    return {};
}
} // namespace

// Builds one opening sentence with the imported and skipped numbers, then a sentence for each
// further count that is not zero. With 3 imported, 2 past and 1 duplicate it starts "Imported 3
// reminders, skipped 2 (past), 1 (already there)."
QString ImportSummaryText(const ImportCounts& counts, const QString& itemsPath)
{
    QStringList skipped;
    // Adds one "number (reason)" entry and leaves out reasons that did not occur. The number goes
    // in first and takes %1; the reason then takes %2, the lowest marker left.
    const auto skip = [&](int count, const QString& why) {
        if (count > 0)
            skipped << Tr(QT_TRANSLATE_NOOP("TransferText", "%1 (%2)")).arg(count).arg(why);
    };
    // The order of these calls is the order of the reasons in the sentence.
    skip(counts.past, Tr(QT_TRANSLATE_NOOP("TransferText", "past")));
    skip(counts.duplicate, Tr(QT_TRANSLATE_NOOP("TransferText", "already there")));
    skip(counts.cancelled, Tr(QT_TRANSLATE_NOOP("TransferText", "cancelled or done")));
    skip(counts.noDate, Tr(QT_TRANSLATE_NOOP("TransferText", "no date")));
    skip(counts.invalid, Tr(QT_TRANSLATE_NOOP("TransferText", "invalid")));
    // Zero takes the plural text too, giving "Imported 0 reminders". The count handed to translate
    // fills in %n and selects the plural form of the language.
    QString text = counts.imported == 1
        ? QCoreApplication::translate("TransferText", "Imported 1 reminder")
        : QCoreApplication::translate("TransferText", "Imported %n reminders", nullptr, counts.imported);
    // The separator is translated as well, since not every language lists things with a comma and
    // a space.
    if (!skipped.isEmpty())
        text += QCoreApplication::translate("TransferText", ", skipped %1")
                    .arg(skipped.join(QCoreApplication::translate("TransferText", ", ")));
    // Ends the opening sentence only now, because the skipped part may or may not have been added
    // to it. The sentences below bring their own full stops.
    text += QCoreApplication::translate("TransferText", ".");
    // The notes from here on are independent of each other, and several can appear in one summary.
    // Both wordings are translated before Counted chooses, so %n is already replaced when it gets
    // them; the count given to translate and the one given to Counted must be the same field.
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
    text += Counted(counts.subDaily,
                    QCoreApplication::translate("TransferText", "1 event repeats more often than daily: only its "
                                                                "next occurrence was imported."),
                    QCoreApplication::translate("TransferText", "%n events repeat more often than daily: only their "
                                                                "next occurrences were imported.",
                                                nullptr, counts.subDaily));
    text += Counted(counts.nextOnly,
                    QCoreApplication::translate("TransferText", "1 event repeats in a way Tidewell can't keep: only "
                                                                "its next occurrence was imported."),
                    QCoreApplication::translate("TransferText", "%n events repeat in a way Tidewell can't keep: only "
                                                                "their next occurrences were imported.",
                                                nullptr, counts.nextOnly));
    // The path is put into its own sentence before that is appended, so a percent sign in the text
    // built so far is not taken for a marker. When nothing was imported there is no place to name.
    if (counts.imported > 0)
        text += QLatin1Char(' ') + QCoreApplication::translate("TransferText", "They are in %1.").arg(itemsPath);
    return text;
}

// Gives whole sentences with their full stop, unlike the reasons made for CouldNot. The problem's
// arguments are taken by position: for TooManyEvents the first is the number found and the second
// the limit, so whoever fills them in must keep to the order used here.
QString ICalProblemText(const ICalProblem& problem)
{
    // An argument that was not supplied reads as empty text, so a short list leaves a gap in the
    // sentence instead of an access past its end.
    const auto arg = [&](int i) { return i < problem.args.size() ? problem.args[i] : QString(); };
    switch (problem.fault) {
    case ICalFault::None:
        break;
    case ICalFault::Empty:
        return Tr(QT_TRANSLATE_NOOP("TransferText", "The file is empty."));
    case ICalFault::TooLarge:
        return Tr(QT_TRANSLATE_NOOP("TransferText", "The file is larger than %1 MB; Tidewell imports at most %2 events "
                                                    "at a time."))
            .arg(arg(0), arg(1));
    case ICalFault::NotUtf8:
        return Tr(QT_TRANSLATE_NOOP("TransferText", "The file is not valid UTF-8 text, which an iCalendar file must be."));
    case ICalFault::Binary:
        return Tr(QT_TRANSLATE_NOOP("TransferText", "The file holds binary data, not iCalendar text."));
    case ICalFault::NotICalendar:
        return Tr(QT_TRANSLATE_NOOP("TransferText", "The file is not an iCalendar file: it does not begin with "
                                                    "BEGIN:VCALENDAR."));
    case ICalFault::TooManyEvents:
        return Tr(QT_TRANSLATE_NOOP("TransferText", "The file holds %1 events; Tidewell imports at most %2 at a time."))
            .arg(arg(0), arg(1));
    case ICalFault::CutShort:
        return Tr(QT_TRANSLATE_NOOP("TransferText", "The file is not a complete iCalendar file: it may have been cut "
                                                    "short."));
    case ICalFault::TooDeep:
        return Tr(QT_TRANSLATE_NOOP("TransferText", "The file nests components more than %1 deep, which no calendar does."))
            .arg(arg(0));
    case ICalFault::TooManyProperties:
        // One argument is enough, as arg replaces every occurrence of %1.
        return Tr(QT_TRANSLATE_NOOP("TransferText", "An event or other part of the file has more than %1 properties; "
                                                    "Tidewell reads at most %1."))
            .arg(arg(0));
    case ICalFault::ZoneNotYearly:
    case ICalFault::ZoneTooOften: {
        const QString zone = arg(0).isEmpty() ? Tr(QT_TRANSLATE_NOOP("TransferText", "(without a name)")) : arg(0);
        // Name and number go into one arg call, which replaces all markers in a single pass. With
        // chained calls a zone named "A%2" would get the number inside its name.
        if (problem.fault == ICalFault::ZoneTooOften)
            return Tr(QT_TRANSLATE_NOOP("TransferText", "The file's time zone \"%1\" changes its clock more than %2 "
                                                        "times a year; Tidewell cannot use such a zone."))
                .arg(zone, arg(1));
        // libical's name of the frequency ("hourly"), as the file writes it.
        const QString often = arg(1).isEmpty() ? Tr(QT_TRANSLATE_NOOP("TransferText", "at no set frequency")) : arg(1);
        return Tr(QT_TRANSLATE_NOOP("TransferText", "The file's time zone \"%1\" changes its clock by a rule that "
                                                    "repeats %2, not yearly; Tidewell cannot use such a zone."))
            .arg(zone, often);
    }
    case ICalFault::ZonesTooMany:
        return Tr(QT_TRANSLATE_NOOP("TransferText", "The file's time zones change their clocks more than %1 times in "
                                                    "all; Tidewell cannot use so many."))
            .arg(arg(0));
    case ICalFault::TooManyReminders:
        return Tr(QT_TRANSLATE_NOOP("TransferText", "There are %1 reminders; Tidewell writes at most %2 to one file, as "
                                                    "many as an import reads."))
            .arg(arg(0), arg(1));
    case ICalFault::FileTooLarge:
        return Tr(QT_TRANSLATE_NOOP("TransferText", "The reminders would make a file larger than %1 MB, more than an "
                                                    "import reads."))
            .arg(arg(0));
    }
    // Reached for None, which has nothing to tell. The switch has no default label, so a compiler
    // that checks enum switches can point out a newly added fault without a text.
    return {};
}

namespace {
// Why the iCalendar module could not be loaded, from LoadICalModule's failures.
QString ICalModuleText(const QStringList& failures)
{
    // The list is flat and read in pairs: a name, then its error message, where an empty message
    // stands for a version that does not match. From "a", "", "b", "not found" comes "a is of
    // another version; not found". A last entry without a partner is passed over.
    QStringList told;
    for (int i = 0; i + 1 < failures.size(); i += 2)
        told << (failures[i + 1].isEmpty()
                     ? Tr(QT_TRANSLATE_NOOP("TransferText", "%1 is of another version")).arg(failures[i])
                     : failures[i + 1]);
    // Starts in lower case and has no full stop because CouldNot sets it after a colon and ends
    // the sentence itself.
    return Tr(QT_TRANSLATE_NOOP("TransferText", "its iCalendar module could not be loaded (%1)"))
        .arg(told.join(QStringLiteral("; ")));
}

QString ExportSummaryText(const TransferOutcome& outcome)
{
    const QString path = outcome.wroteStandardOutput ? Tr(QT_TRANSLATE_NOOP("TransferText", "standard output")) : outcome.path;
    // Translate has replaced %n by the time arg runs, so only %1 is left for the path.
    QString text = outcome.exported == 1
        ? Tr(QT_TRANSLATE_NOOP("TransferText", "Exported 1 reminder to %1.")).arg(path)
        : QCoreApplication::translate("TransferText", "Exported %n reminders to %1.", nullptr, outcome.exported).arg(path);
    text += Counted(outcome.leftOut, Tr(QT_TRANSLATE_NOOP("TransferText", "Left out 1 item whose day or time is not valid.")),
                    QCoreApplication::translate("TransferText", "Left out %n items whose day or time is not valid.",
                                                nullptr, outcome.leftOut));
    return text;
}

// "%1 could not import %2: %3." and the like, with %1 the program and %2 the file.
QString CouldNot(const TransferOutcome& outcome, const QString& why)
{
    // The reason passed in must be a fragment without a full stop, since each of the sentences
    // below ends with "%3."
    const bool import = outcome.step == TransferStep::Import;
    const bool standardOutput = outcome.path == kStandardOutput;
    const QString path = standardOutput ? Tr(QT_TRANSLATE_NOOP("TransferText", "standard output")) : outcome.path;
    QString sentence;
    // Read and write faults name the operation that failed, whichever step it happened in; the
    // other faults are told as a failed import or export. An import whose file cannot be read thus
    // says "could not read", not "could not import".
    switch (outcome.fault) {
    case TransferFault::CannotRead:
        sentence = Tr(QT_TRANSLATE_NOOP("TransferText", "%1 could not read %2: %3."));
        break;
    case TransferFault::CannotWrite:
        sentence = Tr(QT_TRANSLATE_NOOP("TransferText", "%1 could not write %2: %3."));
        break;
    default:
        sentence = import ? Tr(QT_TRANSLATE_NOOP("TransferText", "%1 could not import %2: %3."))
                          : Tr(QT_TRANSLATE_NOOP("TransferText", "%1 could not export to %2: %3."));
        break;
    }
    // All three values are inserted in one pass, so a file name or system message that contains
    // "%3" comes out unchanged.
    return sentence.arg(QCoreApplication::applicationName(), path, why);
}
} // namespace

QString TransferText(const TransferOutcome& outcome)
{
    const bool import = outcome.step == TransferStep::Import;
    // The closing sentence for failures, so that the person knows nothing was carried over. It has
    // no leading space; the callers below add it.
    const QString nothing = import ? Tr(QT_TRANSLATE_NOOP("TransferText", "Nothing was imported."))
                                   : Tr(QT_TRANSLATE_NOOP("TransferText", "Nothing was exported."));
    switch (outcome.fault) {
    case TransferFault::None:
        // Whether counts are present, not the step, decides which summary is made, so a successful
        // import has to set them.
        if (outcome.counts)
            return ImportSummaryText(*outcome.counts, outcome.itemsPath);
        return ExportSummaryText(outcome);
    case TransferFault::NoSuchFile:
        return CouldNot(outcome, Tr(QT_TRANSLATE_NOOP("TransferText", "there is no such file"))) + QLatin1Char(' ') + nothing;
    case TransferFault::NotAFile:
        return CouldNot(outcome, Tr(QT_TRANSLATE_NOOP("TransferText", "it is not a file"))) + QLatin1Char(' ') + nothing;
    case TransferFault::NotARegularFile:
        return CouldNot(outcome, Tr(QT_TRANSLATE_NOOP("TransferText", "it is not a regular file"))) + QLatin1Char(' ')
            + nothing;
    case TransferFault::CannotRead:
    case TransferFault::CannotWrite:
        // The outcome's detail becomes the reason within the sentence and is shown as it is,
        // without translation here.
        return CouldNot(outcome, outcome.detail) + QLatin1Char(' ') + nothing;
    case TransferFault::NoModule:
        return CouldNot(outcome, ICalModuleText(outcome.moduleFailures)) + QLatin1Char(' ') + nothing;
    case TransferFault::Refused:
        // The problem text is a sentence already and would not fit after CouldNot's colon. It
        // comes first, followed by a closing sentence that also names the file, which is why the
        // general one is not added.
        return import ? Tr(QT_TRANSLATE_NOOP("TransferText", "%1 Nothing was imported from %2."))
                            .arg(ICalProblemText(outcome.problem), outcome.path)
                      : Tr(QT_TRANSLATE_NOOP("TransferText", "%1 Nothing was exported to %2."))
                            .arg(ICalProblemText(outcome.problem), outcome.path);
    case TransferFault::Cancelled:
        return Tr(QT_TRANSLATE_NOOP("TransferText", "The import of %1 was cancelled.")).arg(outcome.path)
            + QLatin1Char(' ') + nothing;
    // Store failures leave the switch and are worded below, where the failure's own data is
    // needed.
    case TransferFault::Store:
        break;
    }
    // Has to come before the lines below, which dereference the failure. Without one there is only
    // the closing sentence to give.
    if (!outcome.storeFailure)
        return nothing;
    // For a damaged sync file the advice takes in the closing sentence as %2, so both cases tell
    // exactly once that nothing was carried over.
    const QString consequence = outcome.damagedSyncFile
        ? Tr(QT_TRANSLATE_NOOP("TransferText", "%1 is damaged. It only records where imported and synced reminders "
                                               "came from: move it aside (a new one is made) and import again. %2"))
              .arg(outcome.storeFailure->Path(), nothing)
        : nothing;
    return StoreErrorText(outcome.storeFailure->WithConsequence(consequence));
}
