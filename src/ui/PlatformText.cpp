/*
 * Words keyring and autostart failures as translated sentences, chosen by kind or cause and
 * completed with the platform's own detail. QT_TRANSLATE_NOOP marks each text for the translation
 * tools and Tr looks it up at every call, so a newly installed translation shows in the next
 * message.
 */
#include "PlatformText.h"

#include <QCoreApplication>

namespace {
QString Tr(const char* text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup misses and the
    // English text comes back.
    return QCoreApplication::translate("PlatformText", text);
}
} // namespace

QString SecretFailureText(const SecretFailure& failure)
{
    using Kind = SecretFailure::Kind;
    switch (failure.kind) {
    case Kind::NoAnswer:
        return Tr(QT_TRANSLATE_NOOP("PlatformText", "The keyring (Secret Service) did not answer."));
    case Kind::NoEntry:
        return Tr(QT_TRANSLATE_NOOP("PlatformText", "The keyring holds no password for this account."));
    case Kind::Refused:
        return Tr(QT_TRANSLATE_NOOP("PlatformText", "Access to the keyring was refused."));
    case Kind::NoService:
        return Tr(QT_TRANSLATE_NOOP("PlatformText", "No keyring (Secret Service) is running."));
    case Kind::Failed:
        break;
    }
    // Without a detail the sentence would break off after its colon.
    const QString detail = failure.detail.isEmpty() ? Tr(QT_TRANSLATE_NOOP("PlatformText", "no reason given")) : failure.detail;
    return Tr(QT_TRANSLATE_NOOP("PlatformText", "The keyring (Secret Service) failed: %1")).arg(detail);
}

QString AutostartFailureText(const AutostartFailure& failure)
{
    using Cause = AutostartFailure::Cause;
    // Stands for every cause that the two tests below do not replace.
    QString why = failure.detail;
    if (failure.cause == Cause::NoProgramPath)
        why = Tr(QT_TRANSLATE_NOOP("PlatformText", "the program's own path is not known"));
    else if (failure.cause == Cause::ControlCharacter)
        why = Tr(QT_TRANSLATE_NOOP("PlatformText", "the program's path holds a control character that a desktop entry "
                                                   "cannot hold"));
    // Both values go in through one arg call: chained calls would take a "%2" inside the path for
    // a placeholder.
    return failure.on
        ? Tr(QT_TRANSLATE_NOOP("PlatformText", "Could not write %1: %2. Tidewell will not start with the desktop."))
              .arg(failure.path, why)
        : Tr(QT_TRANSLATE_NOOP("PlatformText", "Could not remove %1: %2. Tidewell will still start with the desktop."))
              .arg(failure.path, why);
}
