#pragma once

#include <QString>

#include <stdexcept>

// What the store was doing when it failed; the windows word it ("remove the reminder from
// /home/ann/calendar.dat").
enum class StoreAction {
    None, // the engine's text alone, before the store says what it tried
    Open,
    Use,
    ReadItems,
    ReadItemsOfDay, // with the day's key
    ReadRepeating,
    StoreItem,
    ChangeItem,
    StartChange,
    SaveChanges,
    UndoChanges,
    RemoveReminder,
};

// Why, when it is the store itself and not the database engine that gives up.
enum class StoreCause {
    Engine, // the engine's own text says it
    NoDriver,
    NoHandle,
    NoItemFile,
    TableNotOpen,
    NoCurrentItem,
};

// What follows from the failure for the file.
enum class StoreConsequence {
    None,
    NotStored,
    Unchanged,
    StaysInFile,
};

// A step of the store, as a failure names it.
struct StoreStep {
    StoreStep(StoreAction action = StoreAction::None, QString day = {}) : action(action), day(std::move(day)) {}
    StoreAction action;
    QString day; // the day's key of ReadItemsOfDay ("1-1-2026")
};

// A failure of the item store. It keeps the database engine's own text and what the user needs
// to act on it: what the program tried, on which file, and what follows from it. The windows
// word it (StoreErrorText): "Tidewell could not remove the reminder from
// /home/ann/calendar.dat: attempt to write a readonly database. It stays in the file."
class StoreError : public std::runtime_error {
public:
    // The engine's text alone; the store adds the rest before the error leaves it.
    explicit StoreError(const QString& engineText)
        : std::runtime_error(engineText.toStdString()), m_engineText(engineText)
    {
    }
    // The store's own reason, in place of the engine's text.
    explicit StoreError(StoreCause cause) : std::runtime_error("item store failure"), m_cause(cause) {}
    // `cause` told with the step that failed; an empty `path` names the item store instead of a file.
    StoreError(const StoreStep& step, const QString& path, const StoreError& cause, StoreConsequence consequence)
        : std::runtime_error(cause.what()),
          m_step(step),
          m_path(path),
          m_engineText(cause.m_engineText),
          m_cause(cause.m_cause),
          m_consequence(consequence)
    {
    }

    const StoreStep& Step() const { return m_step; }
    const QString& Path() const { return m_path; }
    const QString& EngineText() const { return m_engineText; }
    StoreCause Cause() const { return m_cause; }
    StoreConsequence Consequence() const { return m_consequence; }
    // What the failure means for the caller, as a window worded it; said in place of the store's.
    const QString& ToldConsequence() const { return m_toldConsequence; }

    // The same failure, told with what it means for the caller (a text in the user's language).
    StoreError WithConsequence(const QString& consequence) const
    {
        StoreError told(*this);
        told.m_toldConsequence = consequence;
        return told;
    }

private:
    StoreStep m_step;
    QString m_path;
    QString m_engineText;
    StoreCause m_cause = StoreCause::Engine;
    StoreConsequence m_consequence = StoreConsequence::None;
    QString m_toldConsequence;
};
