#pragma once

#include "CTrayIcon.h"
#include "core/PackedImage.h"

#include "platform/NotifyIcon.h"
#include "platform/Platform.h"
#include "reminders/ReminderDialogs.h"
#include "reminders/NotificationPresenter.h"
#include "reminders/ReminderEngine.h"
#include "settings/CSettingDlg.h"
#include "sync/SyncService.h"

#include <QDate>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QPointer>

#include <optional>
#include <vector>

class CAboutDlg;
class QInputDialog;
class CAddItemDlg;
class CCheckItemsDlg;

// The program's main window: a borderless month face drawn on a skin picture and cut to its
// shape, at the top right of the screen, without a taskbar entry. Its run is the program's
// main loop; the dialogs of its menu open beside it, one of each, and never block the tray.
class CCalendarDlg : public QDialog, public TrayWindow, public SettingsTarget {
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
    void RequestRebuild() override;
    // Hides the window until the next rebuild shows it again. Only ending the window (close,
    // Escape, Enter, Exit) ends its run; hiding it leaves the program's main loop going.
    void HideUntilRebuilt() override { hide(); }
    void setVisible(bool visible) override;
    void done(int result) override;

    // Runs a menu command.
    void OnCommand(int id);

    // The tray icon's clicks and the commands of its menu.
    void OnTrayNotify(QSystemTrayIcon::ActivationReason reason) override;
    void SendCommand(int id) override { OnCommand(id); }
    void SetForegroundWindow() override;
    // Items changed in the item file from outside: they go to the server within seconds.
    void SyncSoon() { m_sync.SyncSoon(); }
    CTrayIcon& TrayIcon() { return m_trayIcon; }
    // The reminder popups, countdown and missed list standing open.
    ReminderDialogs& ReminderWindows() { return m_reminderDialogs; }

    // The reminders' 20-second check, the popups and the missed list; the window shows
    // what it asks for and redraws its face when the day changes.
    ReminderEngine& Reminders() { return m_engine; }

    // The skin with the face drawn into it, as the window shows it: in device pixels, with the
    // screen's device pixel ratio.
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
    // Draws the month of `today` on the skin as loaded, at the screen's device pixel ratio, and
    // shapes the window to it.
    void DrawFace(const QDate& today, const QImage& skin);
    qreal ScreenRatio() const;
    // Draws the face again when the window moves to a screen of another ratio.
    void FollowScreen();
    void OnDateChange(const QDate& today);
    QString SkinPath() const;
    void OnInitDialog();
    void OnExit();
    bool TrayReachable() const;
    void OnAddNewItems();
    void OnCheckItems();
    void OnSetting();
    void OnShowHelp();
    void OnAbout();
    // Raises the dialog of `open` when one stands; else makes one with `make`, to be shown.
    template <typename Dialog, typename Make>
    Dialog* OpenOnce(QPointer<Dialog>& open, Make make);
    // Asks for the calendar account's password when no keyring keeps it.
    void AskSyncPassword(const QString& user, const QString& host);

    Platform m_platform;
    QString m_programFolder;
    bool m_skinFromCurrentFolder = true;

    PackedImage m_plainSkin; // the skin as loaded, for redrawing the face
    QImage m_hSkin;     // the skin with the face drawn into it, in device pixels
    bool m_screenWatched = false;
    bool m_skinErrorShown = false;
    bool m_ending = false; // the window's run is ending: hiding it may stop the loop
    QString m_strFontName;
    int m_nTextSize = 0;
    int m_crTextColor = 0;
    int m_crTodayColor = 0;
    QIcon m_hIcon;
    CTrayIcon m_trayIcon;
    ReminderDialogs m_reminderDialogs;
    NotificationPresenter m_notificationPresenter;
    ReminderEngine m_engine;
    SyncService m_sync;

    QPointer<CAddItemDlg> m_addItemDlg;
    QPointer<CCheckItemsDlg> m_checkItemsDlg;
    QPointer<CSettingDlg> m_settingDlg;
    QPointer<CAboutDlg> m_aboutDlg;
    QPointer<QInputDialog> m_passwordDlg;

    std::optional<QDate> m_faceDay;
    bool m_inRebuild = false;
    bool m_rebuildPending = false;
    // Set while the window follows the mouse itself (no window manager to move it).
    std::optional<QPoint> m_dragOffset;
    std::optional<QPoint> m_pressAt; // where the left button went down, until a drag starts
};
