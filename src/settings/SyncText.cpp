/*
 * Turns the outcome of a sync or a calendar search into translated sentences. A problem arrives as
 * a fault code with a list of strings; the code picks the sentence and the strings fill it by
 * position, so whoever raises a fault and the case that words it must agree on their order. The
 * texts for a report and for a discovery build on that one switch and add the calendar's name, the
 * counts or a prefix.
 */
#include "SyncText.h"

#include "ui/PlatformText.h"
#include "ui/StoreErrorText.h"

#include <QCoreApplication>

#include <chrono>

namespace {
// The lookup runs at each call, so the text follows the translators installed at that moment.
// Callers mark their literals with QT_TRANSLATE_NOOP, since the extraction tool cannot see through
// this variable; the context there must also be "SyncText", or the lookup finds nothing and the
// English stays.
QString Tr(const char* text)
{
    return QCoreApplication::translate("SyncText", text);
}

// English keeps its own words for one; the plural text carries each language's forms.
QString Counted(qint64 count, const char* one, const char* many)
{
    // With no translation loaded, %n becomes just the number, and a count of 1 would read "1
    // minutes"; hence the separate text for one.
    return count == 1 ? Tr(one) : QCoreApplication::translate("SyncText", many, nullptr, static_cast<int>(count));
}

// A missing argument reads as empty, so a problem raised with too few still gives a sentence, with
// a gap in it, and a number parsed from it is 0.
QString Arg(const SyncProblem& problem, int i)
{
    return i < problem.args.size() ? problem.args[i] : QString();
}

QString ModuleText(const QStringList& failures)
{
    QStringList told;
    // The list holds pairs: a module's name, then why it failed, where an empty reason stands for
    // a wrong version. {"a", "", "b", "no such file"} gives "a is of another version; no such
    // file": a given reason stands alone, without the name. The i + 1 test leaves out a last entry
    // that has no partner.
    for (int i = 0; i + 1 < failures.size(); i += 2)
        told << (failures[i + 1].isEmpty() ? Tr(QT_TRANSLATE_NOOP("SyncText", "%1 is of another version")).arg(failures[i])
                                           : failures[i + 1]);
    return Tr(QT_TRANSLATE_NOOP("SyncText", "its iCalendar module could not be loaded (%1)"))
        .arg(told.join(QStringLiteral("; ")));
}
} // namespace

QString SpanText(std::chrono::milliseconds span)
{
    using namespace std::chrono;
    // Takes the largest unit that divides the span exactly, so nothing is rounded: 90000 ms is "90
    // seconds" and 1500 ms stays "1500 ms". The >= test matters for zero, which any unit divides:
    // it falls through to "0 ms".
    if (span >= minutes(1) && span % minutes(1) == 0ms)
        return Counted(duration_cast<minutes>(span).count(), QT_TRANSLATE_NOOP("SyncText", "1 minute"),
                       QT_TRANSLATE_N_NOOP("SyncText", "%n minutes"));
    if (span >= seconds(1) && span % seconds(1) == 0ms)
        return Counted(duration_cast<seconds>(span).count(), QT_TRANSLATE_NOOP("SyncText", "1 second"),
                       QT_TRANSLATE_N_NOOP("SyncText", "%n seconds"));
    return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 ms")).arg(span.count());
}

QString SizeText(qint64 bytes)
{
    // As with spans, the larger unit is used just for exact multiples: 1572864 bytes, one and a
    // half MB, is told in bytes.
    constexpr qint64 kMB = 1024 * 1024;
    return bytes >= kMB && bytes % kMB == 0 ? Tr(QT_TRANSLATE_NOOP("SyncText", "%1 MB")).arg(bytes / kMB)
                                            : Tr(QT_TRANSLATE_NOOP("SyncText", "%1 bytes")).arg(bytes);
}

QString SyncProblemText(const SyncProblem& problem)
{
    const QString a0 = Arg(problem, 0);
    const QString a1 = Arg(problem, 1);
    // Times travel as decimal text in milliseconds: "30000" becomes "30 seconds".
    const auto ms = [&](int i) { return SpanText(std::chrono::milliseconds(Arg(problem, i).toLongLong())); };
    // The switch has no default, so a compiler that warns of unhandled enum values can point out a
    // new fault that has no text yet.
    switch (problem.fault) {
    case SyncFault::None:
        break;
    case SyncFault::OtherServer:
        // Both values go in with one arg call: a "%2F" inside the first address is then not taken
        // for the marker of the second.
        return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 is another server than the account's (%2): the password is not sent there."))
            .arg(a0, a1);
    case SyncFault::RedirectLoop:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 sent the request round in redirects.")).arg(a0);
    case SyncFault::RedirectScheme:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 redirected to another kind of address (%2), which is not followed."))
            .arg(a0, a1);
    case SyncFault::RedirectElsewhere:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 redirected to %2, another server: the password is not sent there, "
                                                "so the redirect is not followed."))
            .arg(a0, a1);
    case SyncFault::Deadline:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 did not finish its answer within %2.")).arg(a0, ms(1));
    case SyncFault::TooLarge:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 sent an answer larger than %2, which is not read."))
            .arg(a0, SizeText(a1.toLongLong()));
    case SyncFault::Silence:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 did not answer in time (nothing came for %2).")).arg(a0, ms(1));
    case SyncFault::Untrusted:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "The certificate of %1 is not trusted.")).arg(a0);
    case SyncFault::NoAnswerInTime:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 did not answer in time.")).arg(a0);
    case SyncFault::HostNotFound:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 was not found (no such host, or no network).")).arg(a0);
    case SyncFault::ConnectionRefused:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 is not reachable (the connection was refused).")).arg(a0);
    case SyncFault::Unreachable:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 is not reachable: %2")).arg(a0, a1);
    case SyncFault::Stopped:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "The sync was stopped."));
    case SyncFault::CutShort:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "The answer of %1 was cut short: %2")).arg(a0, a1);
    // The arguments are the server, the path, the status and, for a 503, possibly the wait it
    // asked for.
    case SyncFault::Status: {
        const QString path = a1;
        const int status = Arg(problem, 2).toInt();
        switch (status) {
        case 401:
            return Tr(QT_TRANSLATE_NOOP("SyncText", "Wrong user name or password (%1 answered 401).")).arg(a0);
        case 403:
            return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 refused access to %2 (403).")).arg(a0, path);
        case 404:
            return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 has nothing at %2 (404).")).arg(a0, path);
        case 503:
            // This wait is in seconds, unlike the spans above: "120" reads "2 minutes".
            if (!Arg(problem, 3).isEmpty())
                return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 is not available for now (503); it asks to be tried again in %2."))
                    .arg(a0, SpanText(std::chrono::seconds(Arg(problem, 3).toLongLong())));
            return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 is not available for now (503).")).arg(a0);
        default:
            // Other server errors, such as 502, leave out the path; what remains, such as 405,
            // names it.
            if (status >= 500)
                return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 had an error (%2).")).arg(a0).arg(status);
            return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 answered %2 to %3.")).arg(a0).arg(status).arg(path);
        }
    }
    case SyncFault::DocumentType:
        // Lower case and no full stop, so that the text can follow the colon of a sentence such as
        // NotListed's, which brings its own.
        return Tr(QT_TRANSLATE_NOOP("SyncText", "the answer declares a document type, which a WebDAV answer has no use for"));
    case SyncFault::NotMultistatus:
        // An argument, when there is one, is the whole message and is shown untranslated.
        return a0.isEmpty() ? Tr(QT_TRANSLATE_NOOP("SyncText", "the answer is not a WebDAV multistatus")) : a0;
    case SyncFault::TooManyResources:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "the answer lists more than %1 resources")).arg(a0);
    case SyncFault::NotListed:
        // The cause is itself a problem and is worded by a recursive call, so a chain of inner
        // problems must come to an end. Without a cause the shorter sentence is used.
        return problem.inner
            ? Tr(QT_TRANSLATE_NOOP("SyncText", "%1 did not list the calendar's events: %2.")).arg(a0, SyncProblemText(*problem.inner))
            : Tr(QT_TRANSLATE_NOOP("SyncText", "%1 did not list the calendar's events.")).arg(a0);
    case SyncFault::NotSent:
        return problem.inner
            ? Tr(QT_TRANSLATE_NOOP("SyncText", "%1 did not send the calendar's events: %2.")).arg(a0, SyncProblemText(*problem.inner))
            : Tr(QT_TRANSLATE_NOOP("SyncText", "%1 did not send the calendar's events.")).arg(a0);
    case SyncFault::NotCalDav:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 is not a CalDAV server (it did not answer as one).")).arg(a0);
    case SyncFault::AccountElsewhere:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 points to another server for your account (%2): the password is not "
                                                "sent there; enter a calendar's address instead."))
            .arg(a0, a1);
    case SyncFault::CalendarsElsewhere:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 points to another server for your calendars (%2): the password is not "
                                                "sent there; enter a calendar's address instead."))
            .arg(a0, a1);
    case SyncFault::NoCalendarHome:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 does not say where your calendars are: enter a calendar's address instead."))
            .arg(a0);
    case SyncFault::NoCalendars:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "Connected to %1, but it has no calendars for this user.")).arg(a0);
    case SyncFault::NoAddress:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "No server or calendar address is set."));
    case SyncFault::NotWebAddress:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "\"%1\" is not a web address.")).arg(a0);
    case SyncFault::PasswordInAddress:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "The address of %1 holds a password: it belongs in the keyring or the "
                                                "password command, not in the profile."))
            .arg(a0);
    case SyncFault::NotEncrypted:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "%1 is not encrypted (http://): only https:// is used for a server on "
                                                "another machine."))
            .arg(a0);
    case SyncFault::NotHttp:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "\"%1\" is not an http:// or https:// address.")).arg(a0);
    case SyncFault::CommandNotStarted:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "The password command %1 could not be started: %2")).arg(a0, a1);
    case SyncFault::CommandTimedOut:
        // The minute is part of the translated sentence and not an argument, so it must be kept in
        // step with the limit that raises this fault.
        return Tr(QT_TRANSLATE_NOOP("SyncText", "The password command %1 did not finish within a minute.")).arg(a0);
    case SyncFault::CommandFailed:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "The password command %1 failed (exit code %2).")).arg(a0, a1);
    case SyncFault::CommandSilent:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "The password command %1 printed no password.")).arg(a0);
    case SyncFault::NoPasswordStored:
        return Tr(QT_TRANSLATE_NOOP("SyncText", "No password is stored for %1: set one in Calendar Account, or a "
                                                "\"Password Command\"."))
            .arg(a0);
    case SyncFault::KeyringFailed:
        // The keyring's and the store's failures come as optional values of their own and not as
        // strings, and are worded by their own functions.
        return Tr(QT_TRANSLATE_NOOP("SyncText", "No password for %1 could be read from the keyring (%2)."))
            .arg(a0, problem.keyring ? SecretFailureText(*problem.keyring) : QString());
    case SyncFault::NoICalModule:
        return ModuleText(problem.args);
    case SyncFault::Store:
        return problem.store ? StoreErrorText(*problem.store) : QString();
    }
    // SyncFault::None ends here: an empty text means there is no problem.
    return {};
}

QString SyncProblemText(const SyncReport& report)
{
    const QString problem = SyncProblemText(report.problem);
    // The name is added just when there is a problem; otherwise a run without one would return
    // "Work: " where callers expect an empty text.
    return report.calendar.isEmpty() || !report.problem ? problem : Tr(QT_TRANSLATE_NOOP("SyncText", "%1: %2")).arg(report.calendar, problem);
}

QString SyncSummaryText(const SyncReport& report)
{
    if (!report.Ok())
        return Tr(QT_TRANSLATE_NOOP("SyncText", "Calendar sync: %1")).arg(SyncProblemText(report));
    // The markers are numbered so that a translation may reorder them; each arg call fills the
    // lowest number left, so the calls must keep this order.
    return Tr(QT_TRANSLATE_NOOP("SyncText", "Calendar sync: %1 received, %2 removed, %3 sent, %4 acknowledged."))
        .arg(report.received)
        .arg(report.removed)
        .arg(report.created)
        .arg(report.acknowledged);
}

QString DiscoveryText(const Discovery& discovery)
{
    // A problem goes first, even if some calendars were found before it.
    if (discovery.problem)
        return SyncProblemText(discovery.problem);
    // None found also takes the plural text: "found 0 calendars".
    return discovery.calendars.size() == 1
        ? Tr(QT_TRANSLATE_NOOP("SyncText", "Connected: found 1 calendar."))
        : QCoreApplication::translate("SyncText", "Connected: found %n calendars.", nullptr,
                                      static_cast<int>(discovery.calendars.size()));
}
