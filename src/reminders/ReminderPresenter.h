#pragma once

#include "store/Item.h"

#include <QObject>
#include <QString>

#include <vector>

class QWidget;

// How the person answered a reminder.
enum class ReminderAnswer {
    Closed,  // seen and closed (or dismissed)
    Snoozed, // to come again the given minutes from now
    Unseen,  // it went away by itself, nobody touched it: the reminder still waits for its person
};

// Shows reminders for the engine. Every call returns at once; the answer comes later as
// reminderAnswered with the number the engine gave the reminder.
class ReminderPresenter : public QObject {
    Q_OBJECT

public:
    // False when it cannot show anything now (no notification server): the engine uses another.
    virtual bool Available() const = 0;
    // `title` leads the text where the reminder has one worth showing (an event's title).
    virtual void ShowReminder(int id, const QString& text, const QString& title = QString()) = 0;
    // The program ends: what is still shown goes without an answer.
    virtual void CloseAll() = 0;

Q_SIGNALS:
    void reminderAnswered(int id, ReminderAnswer answer, int snoozeMinutes);
    // The reminder could not be shown after all (the server refused it): the engine shows it
    // another way.
    void reminderUndelivered(int id);
};

// The presenter that also puts the engine's other questions on the screen: the shut-down
// countdown and the list of missed reminders. Each is one window at a time.
class ReminderScreen : public ReminderPresenter {
    Q_OBJECT

public:
    // The window that message boxes about the store belong to; may be none.
    virtual QWidget* Owner() const = 0;
    // The countdown; answered by shutDownAnswered.
    virtual void ShowShutDown() = 0;
    // The list of reminders not seen (`listed`, the oldest of `total`): missed before the start,
    // or, `whileAway`, closed unseen while the program ran. Answered by missedAnswered.
    virtual void ShowMissed(const std::vector<Item>& listed, size_t total, bool whileAway) = 0;

Q_SIGNALS:
    // True: switch the computer off now.
    void shutDownAnswered(bool powerOffNow);
    // True: the listed reminders are dismissed; false: kept.
    void missedAnswered(bool dismissed);
};
