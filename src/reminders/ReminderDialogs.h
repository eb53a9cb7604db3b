#pragma once

#include "ReminderPresenter.h"

class DesktopWindow;
class Power;

// The reminder engine's questions as the program's dialogs: the reminder popup, the missed
// list and the shut-down countdown, each modal until answered.
class ReminderDialogs final : public ReminderPresenter {
public:
    ReminderDialogs(DesktopWindow& desktopWindow, Power& power, QWidget* owner = nullptr)
        : m_desktopWindow(desktopWindow), m_power(power), m_owner(owner)
    {
    }

    QWidget* Owner() const override { return m_owner; }
    bool ConfirmShutDown() override;
    int ShowReminder(const Item& item, const QString& text) override;
    bool DismissMissed(const std::vector<Item>& listed, size_t total) override;

private:
    DesktopWindow& m_desktopWindow;
    Power& m_power;
    QWidget* m_owner;
};
