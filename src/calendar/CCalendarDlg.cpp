#include "CCalendarDlg.h"

#include "Commands.h"
#include "FacePainter.h"
#include "SyncTipText.h"
#include "core/MonthFace.h"
#include "core/SkinBitmap.h"
#include "core/SkinRuns.h"

#include "core/ColorRef.h"
#include "core/ProfileKeys.h"
#include "ui/Resources.h"
#include "reminders/CAddItemDlg.h"
#include "reminders/CCheckItemsDlg.h"
#include "settings/CSettingDlg.h"
#include "ui/CAboutDlg.h"
#include "platform/Clock.h"
#include "platform/DesktopWindow.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Shell.h"

#include <QInputDialog>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace {
// The window's size until a skin has been loaded.
constexpr QSize kTemplateSize(336, 297);

const QString kSkinFileName = QStringLiteral("Image.bmp");
} // namespace

CCalendarDlg::CCalendarDlg(Platform platform, QString programFolder, QDateTime programStart,
                           bool skinFromCurrentFolder)
    : QDialog(nullptr, Qt::Window | Qt::FramelessWindowHint),
      m_platform(platform),
      m_programFolder(std::move(programFolder)),
      m_skinFromCurrentFolder(skinFromCurrentFolder),
      m_hIcon(ResourceIcon(IDR_MAINFRAME)),
      m_trayIcon(IDR_TRAY_MENU, platform.notifyIcon),
      m_reminderDialogs(platform.desktopWindow, platform.power, this),
      m_notificationPresenter(platform.notifications),
      m_engine(platform, m_reminderDialogs, programStart),
      m_sync(platform.profile, &platform.secretStore, platform.itemsPath)
{
    setWindowTitle(QCoreApplication::applicationName());
    setWindowIcon(m_hIcon);
    setAttribute(Qt::WA_OpaquePaintEvent); // the skin covers every visible pixel
    resize(kTemplateSize);
    move(0, 0);
    // Out of the taskbar from the start, and nothing to see or click until a skin loads.
    m_platform.desktopWindow.SetSkipTaskbar(*this);
    m_platform.desktopWindow.SetShape(*this, {}, DeviceSize(kTemplateSize, ScreenRatio()));
    OnSize(); // the first face rebuild comes while the window is created
    OnInitDialog();
}

void CCalendarDlg::OnInitDialog()
{
    // Today's mark and the month follow midnight; the window stays where the user put it.
    connect(&m_engine, &ReminderEngine::dayChanged, this, [this](const QDate& today) {
        if (m_faceDay && *m_faceDay != today)
            OnDateChange(today);
    });
    m_engine.SetNotificationPresenter(&m_notificationPresenter);
    m_engine.Start();

    // Changes made here go out within seconds; a sync that fails says so in the tray tip.
    connect(&m_engine, &ReminderEngine::itemsChanged, &m_sync, &SyncService::SyncSoon);
    connect(&m_sync, &SyncService::tipChanged, this,
            [this](const SyncTipFacts& tip) { m_trayIcon.SetStatusTip(SyncTipText(tip)); });
    connect(&m_sync, &SyncService::passwordNeeded, this, &CCalendarDlg::AskSyncPassword);
    m_sync.Start();

    m_trayIcon.SetNotifyTarget(this);
    m_trayIcon.ShowResourceIcon(IDI_TRAY); // also without a notification area: it shows when one comes
}

void CCalendarDlg::AskSyncPassword(const QString& user, const QString& host)
{
    // Without a keyring the password lives only as long as this run. Asked beside the
    // calendar, so that the tray and the reminders stay alive meanwhile.
    if (m_passwordDlg) {
        m_passwordDlg->raise();
        return;
    }
    m_passwordDlg = new QInputDialog(nullptr);
    m_passwordDlg->setAttribute(Qt::WA_DeleteOnClose);
    m_passwordDlg->setWindowTitle(tr("Calendar Account"));
    m_passwordDlg->setLabelText(
        tr("No keyring is running to keep the password.\nPassword of %1 at %2:").arg(user, host));
    m_passwordDlg->setTextEchoMode(QLineEdit::Password);
    connect(m_passwordDlg, &QInputDialog::textValueSelected, this, [this](const QString& password) {
        if (password.isEmpty())
            return;
        m_sync.SetSessionPassword(password);
        m_sync.Start();
    });
    m_passwordDlg->show();
}

void CCalendarDlg::OnTrayNotify(QSystemTrayIcon::ActivationReason reason)
{
    m_trayIcon.HandleTrayMessage(reason);
}

bool CCalendarDlg::TrayReachable() const
{
    // The icon may be shown in a notification area that has gone away since.
    return m_trayIcon.Shown() && m_platform.notifyIcon.Available();
}

void CCalendarDlg::SetForegroundWindow()
{
    raise();
    activateWindow();
}

CCalendarDlg::~CCalendarDlg() = default;

void CCalendarDlg::RequestRebuild()
{
    QMetaObject::invokeMethod(this, &CCalendarDlg::OnSize, Qt::QueuedConnection);
}

void CCalendarDlg::OnSize()
{
    // A rebuild can be asked for while one runs (its message box runs an event loop): the
    // running one then goes round once more instead of nesting.
    m_rebuildPending = true;
    if (m_inRebuild)
        return;
    m_inRebuild = true;
    while (m_rebuildPending) {
        m_rebuildPending = false;
        RebuildFace();
    }
    m_inRebuild = false;
}

QString CCalendarDlg::SkinPath() const
{
    // The current directory first, where it may be; then the program's own folder, since a
    // program started from a launcher or at login has some other current directory.
    if (m_skinFromCurrentFolder && QFileInfo::exists(kSkinFileName))
        return QDir::current().filePath(kSkinFileName);
    return QDir(m_programFolder).filePath(kSkinFileName);
}

void CCalendarDlg::RebuildFace()
{
    const QString skinPath = SkinPath();
    std::optional<QImage> skin = LoadSkinFile(skinPath);
    if (!skin) {
        // Told once until a skin loads again: the same box at every try helps nobody.
        if (!m_skinErrorShown) {
            m_skinErrorShown = true;
            m_platform.messageBox.Show(this, tr("Error loading bitmap") + QLatin1Char('\n')
                                           + QDir::toNativeSeparators(skinPath),
                                       QCoreApplication::applicationName(),
                                       MessageBox::Icon::None);
        }
        return; // the window keeps the face, shape and place it had
    }
    m_skinErrorShown = false;
    // Drawn from the decoded skin: unpacking it again is left for the redraw at midnight.
    DrawFace(m_platform.clock.Now().date(), *skin);
    m_plainSkin = PackedImage(*skin);

    // Placed and sized in logical pixels, the skin's own: at any scale the face is the whole
    // skin, scaled, at the top right.
    const QSize size = skin->size();
    setFixedSize(size);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.x() + screen.width() - size.width(), screen.y() + size.height() / 5);
    const bool onTop = m_platform.profile.GetProfileInt(QLatin1String(kConfigSection),
                                                        QLatin1String(kKeyOnTop), 1)
        == 1;
    m_platform.desktopWindow.SetSkipTaskbar(*this);
    m_platform.desktopWindow.SetStacking(*this, onTop);
    show();
    m_platform.desktopWindow.KeepExactSize(*this, m_hSkin.size());
    m_platform.desktopWindow.SetStacking(*this, onTop); // raised or lowered once mapped
    FollowScreen();
    update();
}

qreal CCalendarDlg::ScreenRatio() const
{
    return windowHandle() ? windowHandle()->devicePixelRatio() : devicePixelRatioF();
}

void CCalendarDlg::FollowScreen()
{
    if (m_screenWatched || !windowHandle())
        return;
    m_screenWatched = true;
    connect(windowHandle(), &QWindow::screenChanged, this, [this] {
        const QImage plain = m_plainSkin.Unpacked();
        if (plain.isNull() || !m_faceDay || m_hSkin.devicePixelRatio() == ScreenRatio())
            return;
        DrawFace(*m_faceDay, plain);
        m_platform.desktopWindow.KeepExactSize(*this, m_hSkin.size());
        update();
    });
}

void CCalendarDlg::DrawFace(const QDate& today, const QImage& skin)
{
    const Profile& profile = m_platform.profile;
    const QString section = QLatin1String(kConfigSection);
    m_strFontName = profile.GetProfileString(section, QLatin1String(kKeyFontName),
                                             QStringLiteral("Arial"));
    m_nTextSize = profile.GetProfileInt(section, QLatin1String(kKeyTextSize), 20);
    m_crTextColor = profile.GetProfileInt(section, QLatin1String(kKeyTextColor), 65280);
    m_crTodayColor = profile.GetProfileInt(section, QLatin1String(kKeyTodayColor), 255);

    // Laid out in the skin's pixels; drawn on the skin scaled to the screen, so the text is
    // rendered at the screen's resolution rather than blown up.
    const FaceDate date = FaceDateFrom(today);
    const QFont font = FittedFaceFont(FaceFont(m_strFontName, m_nTextSize), date, skin.width());
    QImage face = SkinAtDeviceRatio(skin, ScreenRatio());
    DrawFaceTexts(face, font, RgbFromColorRef(m_crTextColor), RgbFromColorRef(m_crTodayColor),
                  LayoutMonthFace(date, MetricsOf(font)));
    m_hSkin = std::move(face);
    m_faceDay = today;
    // The face is a picture: a screen reader is told the day it marks.
    setAccessibleDescription(tr("Today is %1").arg(QLocale().toString(today, QLocale::LongFormat)));
    // The shape comes from the scaled skin: X cuts the window in device pixels.
    m_platform.desktopWindow.SetShape(*this, ScanSkinRuns(m_hSkin), m_hSkin.size());
}

void CCalendarDlg::OnDateChange(const QDate& today)
{
    // Only the face follows the date: the window stays where the user put it, and the skin
    // drawn at the last rebuild is used again, so nothing here can fail.
    const QImage plain = m_plainSkin.Unpacked();
    if (plain.isNull())
        return;
    DrawFace(today, plain);
    update();
}

void CCalendarDlg::setVisible(bool visible)
{
    // The calendar's run is the program's main loop, not a modal session: it must never block
    // input to the program's other windows, the tray icon's among them.
    setAttribute(Qt::WA_ShowModal, false);
    if (!visible && !m_ending) {
        QWidget::setVisible(false); // hiding leaves the run going
        return;
    }
    m_ending = false;
    QDialog::setVisible(visible);
}

void CCalendarDlg::done(int result)
{
    m_ending = true; // Escape, Enter and closing end the run, and with it the program
    QDialog::done(result);
}

void CCalendarDlg::OnCommand(int id)
{
    switch (id) {
    case ID_ADD_NEW_ITEMS:
        OnAddNewItems();
        break;
    case ID_CHECK_ITEMS:
        OnCheckItems();
        break;
    case ID_SETTING:
        OnSetting();
        break;
    case ID_HELP:
        OnShowHelp();
        break;
    case ID_ABOUT:
        OnAbout();
        break;
    case ID_EXIT:
    case ID_APP_EXIT:
        OnExit();
        break;
    default:
        break;
    }
}

template <typename Dialog, typename Make>
Dialog* CCalendarDlg::OpenOnce(QPointer<Dialog>& open, Make make)
{
    if (open) {
        open->show();
        open->raise();
        open->activateWindow();
        return nullptr;
    }
    open = make();
    open->setAttribute(Qt::WA_DeleteOnClose);
    return open;
}

void CCalendarDlg::OnAddNewItems()
{
    if (auto* dlg = OpenOnce(m_addItemDlg, [this] { return new CAddItemDlg(m_platform); })) {
        connect(dlg, &QDialog::finished, &m_sync, &SyncService::SyncSoon);
        dlg->show();
    }
}

void CCalendarDlg::OnCheckItems()
{
    if (auto* dlg = OpenOnce(m_checkItemsDlg, [this] { return new CCheckItemsDlg(m_platform); })) {
        connect(dlg, &QDialog::finished, &m_sync, &SyncService::SyncSoon);
        dlg->show();
    }
}

void CCalendarDlg::OnSetting()
{
    if (auto* dlg = OpenOnce(m_settingDlg, [this] { return new CSettingDlg(m_platform); })) {
        dlg->m_pCalendarWnd = this;
        connect(dlg, &QDialog::finished, &m_sync, [this, dlg](int result) {
            // Typed seconds ago: not asked for again this run.
            if (const auto& typed = dlg->UnkeptPassword())
                m_sync.SetSessionPassword(*typed);
            if (result == QDialog::Accepted || dlg->AccountSaved())
                m_sync.Start(); // the account may have changed
        });
        dlg->show();
    }
}

void CCalendarDlg::OnShowHelp()
{
    // The compiled help where one lies beside the program; else the HTML help, which every
    // desktop can show. A missing document shows nothing.
    const QDir folder(m_programFolder);
    for (const char* name : {"help.chm", "help.html"}) {
        const QString path = folder.filePath(QLatin1String(name));
        if (QFileInfo::exists(path)) {
            m_platform.shell.Open(path, /*maximized*/ true);
            return;
        }
    }
}

void CCalendarDlg::OnAbout()
{
    if (auto* dlg = OpenOnce(m_aboutDlg, [this] { return new CAboutDlg(m_platform.shell); }))
        dlg->show();
}

void CCalendarDlg::OnExit()
{
    m_engine.Stop();
    m_sync.Stop();
    // The menu's dialogs go with the program: what they hold unsaved was not confirmed.
    for (QDialog* open : std::initializer_list<QDialog*>{m_addItemDlg, m_checkItemsDlg, m_settingDlg, m_aboutDlg,
                                                         m_passwordDlg})
        delete open;
    m_hSkin = QImage();
    m_plainSkin = PackedImage();
    // Ends every modal loop, this window's own among them.
    QCoreApplication::exit(0);
}

void CCalendarDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_hSkin.isNull())
        painter.fillRect(rect(), palette().window()); // shaped away, but never garbage
    else
        painter.drawImage(0, 0, m_hSkin);
}

void CCalendarDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QDialog::mousePressEvent(event);
    // The drag starts once the mouse has moved: a window manager that moves the window takes
    // the pointer, and a double click on the face would never arrive.
    m_pressAt = event->globalPosition().toPoint();
}

void CCalendarDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_pressAt)
        return QDialog::mouseMoveEvent(event);
    const QPoint at = event->globalPosition().toPoint();
    if (m_dragOffset) {
        move(at - *m_dragOffset);
        return;
    }
    if ((at - *m_pressAt).manhattanLength() < QApplication::startDragDistance())
        return;
    // The window manager moves the window as if its caption had been grabbed; without one,
    // the window follows the mouse itself.
    if (windowHandle() && windowHandle()->startSystemMove()) {
        m_pressAt.reset();
        return;
    }
    m_dragOffset = *m_pressAt - pos();
    move(at - *m_dragOffset);
}

void CCalendarDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressAt.reset();
        m_dragOffset.reset();
    }
    // Without a notification area the face itself offers the tray's menu.
    if (event->button() == Qt::RightButton && !TrayReachable())
        m_trayIcon.HandleTrayMessage(QSystemTrayIcon::Context);
    QDialog::mouseReleaseEvent(event);
}

void CCalendarDlg::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !TrayReachable())
        m_trayIcon.HandleTrayMessage(QSystemTrayIcon::DoubleClick);
    else
        QDialog::mouseDoubleClickEvent(event);
}

void CCalendarDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        break;
    case Qt::Key_Escape:
        reject();
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CCalendarDlg::closeEvent(QCloseEvent* event)
{
    m_hSkin = QImage();
    m_plainSkin = PackedImage();
    QDialog::closeEvent(event);
}
