#pragma once

#include "CTrayIcon.h"
#include "PackedImage.h"

#include "platform/CheckWaker.h"
#include "platform/NotifyIcon.h"
#include "platform/Platform.h"
#include "reminders/AlarmCheck.h"
#include "reminders/CAddRst.h"
#include "reminders/DueItemCache.h"
#include "reminders/IdleGate.h"
#include "reminders/StoreError.h"

#include <QDate>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QSet>
#include <QStringList>

#include <optional>
#include <vector>

// The program's main window: a borderless month face drawn on a skin picture and cut to its
// shape, at the top right of the screen, without a taskbar entry. Its modal run is the
// program's main loop.
class CCalendarDlg : public QDialog, public TrayWindow {
    Q_OBJECT

public:
    // `programFolder` is where the skin is looked for: after the current directory when
    // `skinFromCurrentFolder` (a portable copy, whose folder is where it runs), else alone (an
    // installed program, started at login in the home folder, where any Image.bmp is some
    // picture of the user's). `programStart` is the first "previous check" (now, when not given).
    CCalendarDlg(Platform platform, QString programFolder, QDateTime programStart = {},
                 bool skinFromCurrentFolder = true);
    ~CCalendarDlg() override;

    // Asks for a face rebuild once control returns to the event loop (the Settings dialog
    // does this after OK). Safe at any moment, also during a rebuild.
    void RequestRebuild();
    // Hides the window until the next rebuild shows it again. Only ending the window (close,
    // Escape, Enter, Exit) ends its run; hiding it leaves the program's main loop going.
    void HideUntilRebuilt() { hide(); }
    void setVisible(bool visible) override;
    void done(int result) override;

    // Runs a menu command.
    void OnCommand(int id);

    // The tray icon's clicks and the commands of its menu.
    void OnTrayNotify(QSystemTrayIcon::ActivationReason reason) override;
    void SendCommand(int id) override { OnCommand(id); }
    void SetForegroundWindow() override;
    CTrayIcon& TrayIcon() { return m_trayIcon; }

    // The alarm check, every 20 seconds: the automatic shut-down when its minute has come,
    // then each item due since the previous check (across midnight too) in a reminder popup
    // with its sound; an item is deleted once its popup has closed. A period after which
    // the clock and the files say the check would find nothing passes without one.
    void OnTimer();
    static constexpr int kCheckIntervalMs = 20000;
    bool CheckTimerActive() const { return m_platform.checkWaker.IsActive(); }

    // Lists, once the window shows, the reminders whose minute passed in the 31 days before
    // the program's start; "Dismiss" retires them as if shown, "Keep" leaves them.
    void OfferMissedReminders();

    // The skin with the face drawn into it, as the window shows it.
    const QImage& Skin() const { return m_hSkin; }
    // The day the face was last drawn for; none before the first successful rebuild.
    std::optional<QDate> FaceDay() const { return m_faceDay; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The face rebuild: load the skin, read the face settings, draw, shape, place and show.
    void OnSize();
    void RebuildFace();
    // Draws the month of `today` on `face`, a copy of the skin as loaded, and shapes the
    // window to it.
    void DrawFace(const QDate& today, QImage face);
    void OnDateChange(const QDate& today);
    QString SkinPath() const;
    void OnInitDialog(const QDateTime& programStart);
    void OnExit();
    bool TrayReachable() const;
    void OnAddNewItems();
    void OnCheckItems();
    void OnSetting();
    void OnShowHelp();
    void OnAbout();
    void ShowDueItems(const QDateTime& now);
    // What a check at `now` that went through leaves for the periods after it, when the
    // profile (`profile`, taken before its keys were read) and the day's items allow.
    std::optional<CheckBaseline> BaselineAfter(const QDateTime& now,
                                               const std::optional<FileStamp>& profile,
                                               qint64 profileLookedAtNs, const QString& offTime,
                                               int isForceOff) const;
    // The items of the span's day that are due in it and not yet shown this run.
    std::vector<DueItem> ReadDueItems(const DueSpan& span);
    // After its popup: a shown item leaves the store (a failure is kept in `undeletable`).
    void RetireShownItem(const DueItem& item, std::optional<StoreError>& undeletable);
    // The reminders whose minute passed before the program started, and the list of them.
    std::vector<DueItem> ReadMissedItems();
    void ShowMissedReminders();
    // Adds a copy of the item `minutes` from now, for "Snooze".
    void SnoozeItem(const DueItem& item, int minutes);

    Platform m_platform;
    QString m_programFolder;
    bool m_skinFromCurrentFolder = true;

    PackedImage m_plainSkin; // the skin as loaded, for redrawing the face
    QImage m_hSkin;     // the skin with the face drawn into it
    bool m_skinErrorShown = false;
    bool m_ending = false; // the window's run is ending: hiding it may stop the loop
    QString m_strFontName;
    int m_nTextSize = 0;
    int m_crTextColor = 0;
    int m_crTodayColor = 0;
    QIcon m_hIcon;
    CTrayIcon m_trayIcon;
    CAddRst m_rsItems;
    DueItemCache m_dueItems; // the day's items, read through m_rsItems when the file changed
    IdleGate m_idleGate; // asked from the check waker's thread
    QDateTime m_programStart;
    QDateTime m_previousCheck;  // the clock reading of the last check that went through
    QString m_lastCheckError;   // reported once until a check goes through again
    QString m_lastDeleteError;  // reported once until a delete goes through again
    QSet<QStringList> m_shownItems; // shown, but still in the file: not shown again this run
    bool m_exiting = false;     // Exit ends every modal loop: no popup may count as read

    std::optional<QDate> m_faceDay;
    bool m_inRebuild = false;
    bool m_rebuildPending = false;
    // Set while the window follows the mouse itself (no window manager to move it).
    std::optional<QPoint> m_dragOffset;
    std::optional<QPoint> m_pressAt; // where the left button went down, until a drag starts
};
