#pragma once

#include "store/Item.h"

#include <QString>

#include <vector>

class QWidget;

// What the reminder engine asks of the screen: it decides what comes when, the presenter only
// shows it and says what the user chose. Each call returns once the user has answered.
class ReminderPresenter {
public:
    virtual ~ReminderPresenter() = default;

    // The window that message boxes about the store belong to; may be none.
    virtual QWidget* Owner() const = 0;
    // The shut-down countdown: true when the computer is to be switched off now.
    virtual bool ConfirmShutDown() = 0;
    // A reminder popup for `item` with its text; returns the minutes the user snoozed it by, or 0.
    virtual int ShowReminder(const Item& item, const QString& text) = 0;
    // The list of reminders missed before the start (`listed`, the oldest of `total`);
    // true when the user dismissed them.
    virtual bool DismissMissed(const std::vector<Item>& listed, size_t total) = 0;
};
