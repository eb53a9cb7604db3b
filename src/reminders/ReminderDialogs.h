#pragma once

#include "ReminderPresenter.h"

#include <QMap>
#include <QPointer>

class CMissedDlg;
class CRemindDlg;
class CShutDownDlg;
class DesktopWindow;
class Power;

// The reminder engine's questions as the program's windows, none of them modal: reminder
// popups stacked upward from the bottom right corner, the missed list and the shut-down
// countdown. The answers come as the presenter's signals when each window closes.
class ReminderDialogs final : public ReminderScreen {
    Q_OBJECT

public:
    ReminderDialogs(DesktopWindow& desktopWindow, Power& power, QWidget* owner = nullptr);
    ~ReminderDialogs() override;

    QWidget* Owner() const override { return m_owner; }
    bool Available() const override { return true; }
    void ShowReminder(int id, const QString& text, const QString& title = QString()) override;
    void ShowShutDown() override;
    void ShowMissed(const std::vector<Item>& listed, size_t total, bool whileAway) override;
    void CloseAll() override;

    // What stands open, for tests and for the tray's menu.
    QList<CRemindDlg*> Popups() const;
    CShutDownDlg* Countdown() const;
    CMissedDlg* MissedList() const;

private:
    // The lowest place in the stack that no open popup takes.
    int FreeSlot() const;

    DesktopWindow& m_desktopWindow;
    Power& m_power;
    QWidget* m_owner;
    struct Popup {
        QPointer<CRemindDlg> dialog;
        int slot = 0;
    };
    QMap<int, Popup> m_popups; // by the engine's id
    QPointer<CShutDownDlg> m_countdown;
    QPointer<CMissedDlg> m_missed;
};
