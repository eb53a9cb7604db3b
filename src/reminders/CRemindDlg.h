#pragma once

#include "ReminderPresenter.h"

#include "ui/DialogBackground.h"
#include "ui/DialogBase.h"

#include <QIcon>
#include <QMenu>
#include <QTimer>
#include <QVariantAnimation>

#include <memory>

class DesktopWindow;
namespace Ui {
class CRemindDlg;
}

// The popup in which the program tells the user something: it slides up in the bottom
// right corner (or above the popups already standing there), stays above other windows and
// closes itself (as cancelled) after a minute. One that closed itself before any key or
// click reached it was not seen. A text longer than the popup gets a scroll bar, so that it
// can be read whole.
class CRemindDlg : public DialogBase {
    Q_OBJECT

public:
    static constexpr int kCloseAfterMs = 60000;
    static constexpr int kSlideMs = 1000;

    explicit CRemindDlg(DesktopWindow& desktopWindow, QWidget* parent = nullptr);
    ~CRemindDlg() override;

    QString m_strMessage;
    // Shown first, in bold, above the text when set: the title of an event from a calendar.
    QString m_strTitle;
    // Minutes chosen from the Snooze menu; 0 when the popup closed otherwise.
    int m_nSnoozeMinutes = 0;

    // A reminder's popup offers "Snooze" under its text; the welcome does not.
    void EnableSnooze() { m_bSnooze = true; }
    // The Snooze menu's choices, in minutes.
    static constexpr int kSnoozeChoices[] = {5, 10, 15, 30, 60};

    // The rectangle the popup takes, frame included, on a screen of the given size: `slot` 0
    // in the corner, each next one above it, in a further column to the left once a column
    // is full.
    static QRect Placement(QSize screen, int slot = 0);
    // The place in the stack, before the popup shows.
    void SetSlot(int slot) { m_slot = slot; }

    // How the popup ended: snoozed, closed by the person, or gone by itself untouched.
    ReminderAnswer Answer() const;

    // For tests: how long the popup stays before it closes itself.
    void SetCloseAfter(int ms) { m_closeAfterMs = ms; }

protected:
    void OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void DoDataExchange(bool saveAndValidate) override;

private:
    void OnTimer();
    void SlideTo(double shown);
    void OnSnooze(int minutes);

    std::unique_ptr<Ui::CRemindDlg> m_ui;
    DesktopWindow& m_desktopWindow;
    DialogBackground m_background;
    QIcon m_hIcon;
    QTimer m_timer;
    QVariantAnimation m_slide;
    QRect m_placement;
    int m_closeAfterMs = kCloseAfterMs;
    bool m_bSnooze = false;
    int m_slot = 0;
    bool m_touched = false;  // a key or click reached it
    bool m_timedOut = false; // it closed itself
    QMenu m_snoozeMenu;
};
