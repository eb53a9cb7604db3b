/*
 * Builds one message from a StoreError: the step tried, the file, the cause and what follows.
 * StoreErrorText takes the step's sentence, fills its numbered places and appends the consequence.
 * The helpers map an enumerator to a translated text; their fallbacks are an empty string or, for
 * the cause, the engine's own text.
 */
#include "StoreErrorText.h"

#include <QCoreApplication>

namespace {
QString Tr(const char* text)
{
    return QCoreApplication::translate("StoreErrorText", text);
}

// The sentence of a failed step, with %1 the program, %2 the file, %3 why (and %4 the day).
QString StepSentence(StoreAction action)
{
    // There is no default label, so a compiler can warn when a new action has no sentence. None
    // ends in the empty string, which StoreErrorText takes as having no sentence.
    switch (action) {
    case StoreAction::None:
        break;
    case StoreAction::Open:
        return Tr(QT_TRANSLATE_NOOP("StoreErrorText", "%1 could not open %2: %3."));
    case StoreAction::Use:
        return Tr(QT_TRANSLATE_NOOP("StoreErrorText", "%1 could not use %2: %3."));
    case StoreAction::ReadItems:
        return Tr(QT_TRANSLATE_NOOP("StoreErrorText", "%1 could not read the items of %2: %3."));
    case StoreAction::ReadItemsOfDay:
        // The places are numbered, so a translation may put them in another order, as this
        // sentence does with %4 before %2.
        return Tr(QT_TRANSLATE_NOOP("StoreErrorText", "%1 could not read the items of %4 from %2: %3."));
    case StoreAction::ReadRepeating:
        return Tr(QT_TRANSLATE_NOOP("StoreErrorText", "%1 could not read the repeating items of %2: %3."));
    case StoreAction::StoreItem:
        return Tr(QT_TRANSLATE_NOOP("StoreErrorText", "%1 could not store the item in %2: %3."));
    case StoreAction::ChangeItem:
        return Tr(QT_TRANSLATE_NOOP("StoreErrorText", "%1 could not change the item in %2: %3."));
    case StoreAction::StartChange:
        return Tr(QT_TRANSLATE_NOOP("StoreErrorText", "%1 could not start a change of %2: %3."));
    case StoreAction::SaveChanges:
        return Tr(QT_TRANSLATE_NOOP("StoreErrorText", "%1 could not save the changes to %2: %3."));
    case StoreAction::UndoChanges:
        return Tr(QT_TRANSLATE_NOOP("StoreErrorText", "%1 could not undo the changes to %2: %3."));
    case StoreAction::RemoveReminder:
        return Tr(QT_TRANSLATE_NOOP("StoreErrorText", "%1 could not remove the reminder from %2: %3."));
    }
    return {};
}
} // namespace

QString StoreConsequenceText(StoreConsequence consequence)
{
    switch (consequence) {
    case StoreConsequence::None:
        break;
    case StoreConsequence::NotStored:
        return Tr(QT_TRANSLATE_NOOP("StoreErrorText", "The item was not stored."));
    case StoreConsequence::Unchanged:
        return Tr(QT_TRANSLATE_NOOP("StoreErrorText", "The file was not changed."));
    case StoreConsequence::StaysInFile:
        return Tr(QT_TRANSLATE_NOOP("StoreErrorText", "It stays in the file."));
    }
    return {};
}

QString StoreCauseText(const StoreError& error)
{
    switch (error.Cause()) {
    case StoreCause::Engine:
        break;
    case StoreCause::NoDriver:
        // The causes carry no full stop, because the step's sentence supplies it after %3.
        return Tr(QT_TRANSLATE_NOOP("StoreErrorText", "Qt's SQLite driver is not available (libqt6sql6-sqlite)"));
    case StoreCause::NoHandle:
        return Tr(QT_TRANSLATE_NOOP("StoreErrorText", "Qt's SQLite driver gives no SQLite handle"));
    case StoreCause::NoItemFile:
        return Tr(QT_TRANSLATE_NOOP("StoreErrorText", "no item file is set"));
    case StoreCause::TableNotOpen:
        return Tr(QT_TRANSLATE_NOOP("StoreErrorText", "the item table is not open"));
    case StoreCause::NoCurrentItem:
        return Tr(QT_TRANSLATE_NOOP("StoreErrorText", "there is no current item"));
    }
    // Reached for Engine; this text is passed on untranslated.
    return error.EngineText();
}

QString StoreErrorText(const StoreError& error)
{
    const QString why = StoreCauseText(error);
    const QString sentence = StepSentence(error.Step().action);
    // With no step to tell of, the cause is the whole message: no file, no consequence, and its
    // full stops stay.
    if (sentence.isEmpty())
        return why;
    // The engine's text ends the sentence: its own full stops go.
    QString engine = why.trimmed();
    // Loops because a text may end in several: "disk full..." becomes "disk full", and the
    // sentence adds its one stop.
    while (engine.endsWith(QLatin1Char('.')))
        engine.chop(1);
    // An empty path would leave a gap in the sentence, so a general name fills it.
    const QString where = error.Path().isEmpty() ? Tr(QT_TRANSLATE_NOOP("StoreErrorText", "the item store")) : error.Path();
    const QString program = QCoreApplication::applicationName();
    // The day is passed only to the sentence that has a %4, as Qt warns about an argument without
    // a place. One arg call fills all places together, so a "%3" in a file name stays as it is.
    QString text = error.Step().action == StoreAction::ReadItemsOfDay
        ? sentence.arg(program, where, engine, error.Step().day)
        : sentence.arg(program, where, engine);
    // A consequence told in words by the error takes precedence over the one its enumerator stands
    // for.
    const QString consequence =
        error.ToldConsequence().isEmpty() ? StoreConsequenceText(error.Consequence()) : error.ToldConsequence();
    // Tested first so that a message without a consequence gets no trailing space.
    if (!consequence.isEmpty())
        text += QLatin1Char(' ') + consequence;
    return text;
}
