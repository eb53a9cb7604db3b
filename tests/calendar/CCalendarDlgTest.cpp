/*
 * Exercises the calendar window from skin loading to shutdown, with the desktop, tray, profile,
 * clock and message box replaced by fakes that record calls. A test writes a skin file, builds the
 * window and then compares its geometry, drawn image and shape with what the fakes noted. Rebuilds
 * are requested and then carried out by the event loop, so tests process events before looking at
 * the result. Further tests send tray and mouse input and check which dialogs stand beside the
 * calendar and how its run ends.
 */
#include "calendar/CCalendarDlg.h"
#include "calendar/Commands.h"
#include "calendar/FacePainter.h"
#include "core/SkinRuns.h"

#include "support/FakePlatform.h"
#include "support/ModalDriver.h"
#include "support/SkinFiles.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QMenu>
#include <QTimer>
#include <QtMath>

namespace {
// Gives each test two separate folders, one for the program and one as the current directory,
// because the skin can be found in either. The old current directory is noted at construction,
// before SetUp changes it, and put back in TearDown while the temporary folder still exists.
class CalendarWindowTest : public ::testing::Test {
protected:
    QTemporaryDir programDir;
    QTemporaryDir workDir; // the current directory while a test runs
    QString previousDir = QDir::currentPath();
    FakePlatform fake;

    void SetUp() override { QDir::setCurrent(workDir.path()); }
    void TearDown() override { QDir::setCurrent(previousDir); }

    QString ProgramSkin() const { return programDir.filePath(QStringLiteral("Image.bmp")); }

    // The titles of the dialogs standing beside the calendar, sorted.
    static QStringList OpenDialogs(const QWidget& calendar)
    {
        // Only visible dialogs count: hidden ones and plain widgets are left out, as is the
        // calendar itself. Sorting makes the result independent of the order in which Qt lists the
        // windows.
        QStringList titles;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &calendar && widget->isVisible() && qobject_cast<QDialog*>(widget))
                titles << widget->windowTitle();
        titles.sort();
        return titles;
    }
    static void CloseDialogs(const QWidget& calendar)
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &calendar && widget->isVisible() && qobject_cast<QDialog*>(widget))
                widget->close();
        // Sends the pending deletions by hand, so dialogs that delete themselves on closing are
        // gone when this returns and not at some later turn of the loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString WorkSkin() const { return workDir.filePath(QStringLiteral("Image.bmp")); }
    static int ScreenWidth() { return QGuiApplication::primaryScreen()->geometry().width(); }

    // QCoreApplication::exit leaves every later event loop returning at once until an
    // application loop has run again.
    static void ClearQuit()
    {
        // Queued first, so it fires inside the loop started on the next line and ends it. Without
        // it that loop would have nothing to make it return.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

// Counts exact matches only. The loops run up to and including bottom and right, because QRect's
// edges are the last pixels inside it: a height of 10 from top 0 has bottom 9.
int CountPixels(const QImage& image, QRect area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}
} // namespace

TEST_F(CalendarWindowTest, TheFaceIsPlacedAtTheTopRightInTheSkinsSizeAndShape)
{
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(200, 300, QColor(30, 40, 50), 3)));
    CCalendarDlg dlg(fake.Services(), programDir.path());

    EXPECT_TRUE(dlg.isVisible());
    // Flush with the right edge of the screen. The distance from the top fits a fifth of the
    // skin's height: 300 / 5 = 60 here, and 7 / 5 gives 1 for the skin in the next test.
    EXPECT_EQ(dlg.geometry(), QRect(ScreenWidth() - 200, 60, 200, 300));
    EXPECT_TRUE(dlg.windowFlags() & Qt::FramelessWindowHint);
    ASSERT_FALSE(fake.desktopWindow.stacking.empty());
    EXPECT_TRUE(fake.desktopWindow.stacking.back());
    EXPECT_GE(fake.desktopWindow.skipTaskbarCalls, 1);
    EXPECT_EQ(fake.desktopWindow.size, QSize(200, 300));
    // The shape is the drawn skin's non-key pixels: the card and any text over the frame.
    const QRegion shape = RegionFromRuns(fake.desktopWindow.runs);
    const QImage& drawn = dlg.Skin();
    ASSERT_EQ(drawn.size(), QSize(200, 300));
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(shape.contains(QPoint(x, y)), drawn.pixel(x, y) != kSkinKeyColor) << x << "," << y;
    // The skin has a border of 3 pixels, so the card inside measures 200 - 6 = 194 by 300 - 6 =
    // 294. The corner checked next lies in the border and must stay outside the shape.
    EXPECT_TRUE(shape.contains(QRect(3, 3, 194, 294)));
    EXPECT_FALSE(shape.contains(QPoint(0, 299)));
    EXPECT_EQ(dlg.windowIcon().availableSizes(), (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
    EXPECT_TRUE(fake.messageBox.shown.empty());
}

TEST_F(CalendarWindowTest, ASevenPixelHighSkinSitsOnePixelDown)
{
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(40, 7)));
    CCalendarDlg dlg(fake.Services(), programDir.path());
    EXPECT_EQ(dlg.pos(), QPoint(ScreenWidth() - 40, 1));
}

TEST_F(CalendarWindowTest, TheMonthIsDrawnWithTheProfilesColours)
{
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(330, 240, QColor(0, 0, 0))));
    // Colours are stored with blue in the highest byte and red in the lowest, so 0xFF0000 is read
    // as red 0, green 0, blue 255.
    fake.profile.Set(QStringLiteral("Today Color"), QString::number(0xFF0000)); // blue
    fake.clock.now = QDateTime(QDate(2025, 3, 15), QTime(12, 0));
    CCalendarDlg dlg(fake.Services(), programDir.path());

    const QFont font = FaceFont(QStringLiteral("Arial"), 20);
    // Repeats the window's layout with the same font and date, so the test knows where to look for
    // each text without fixed coordinates.
    const auto face = LayoutMonthFace(FaceDateFrom(QDate(2025, 3, 15)), MetricsOf(font));
    const QFontMetrics fm(font);
    for (const FaceText& t : face) {
        // The x of a face text is its centre, hence half of the width is taken off to get the left
        // edge of the box.
        const QRect box(t.x - fm.horizontalAdvance(t.text) / 2, t.y, fm.horizontalAdvance(t.text),
                        fm.height());
        const QRgb ink = t.role == FaceRole::Today ? qRgb(0, 0, 255) : qRgb(0, 255, 0);
        EXPECT_GT(CountPixels(dlg.Skin(), box, ink), 5) << t.text.toStdString();
    }
    ASSERT_TRUE(dlg.FaceDay().has_value());
    EXPECT_EQ(*dlg.FaceDay(), QDate(2025, 3, 15));
}

TEST_F(CalendarWindowTest, OnlyOnTopEqualToOneKeepsTheWindowAbove)
{
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(50, 50)));
    const struct {
        const char* stored;
        // With no stored entry the window goes on top. The values 2 and -1 show that the entry is
        // compared with 1 and not merely tested for being other than zero.
        bool onTop;
    } cases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"2", false}, {"-1", false}};
    for (const auto& c : cases) {
        // The fakes outlive each window, so the previous round's entry and stacking calls are
        // cleared before the next window is built.
        fake.profile.values.clear();
        fake.desktopWindow.stacking.clear();
        if (c.stored)
            fake.profile.Set(QStringLiteral("On Top"), QString::fromLatin1(c.stored));
        CCalendarDlg dlg(fake.Services(), programDir.path());
        ASSERT_FALSE(fake.desktopWindow.stacking.empty()) << c.stored;
        EXPECT_EQ(fake.desktopWindow.stacking.back(), c.onTop) << c.stored;
        // Stacking never goes through window flags: changing them re-creates the window.
        EXPECT_FALSE(dlg.windowFlags() & (Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint));
        EXPECT_TRUE(dlg.isVisible());
    }
}

TEST_F(CalendarWindowTest, WithoutASkinTheWindowKeepsItsTemplateGeometryAndSaysSo)
{
    CCalendarDlg dlg(fake.Services(), programDir.path());
    ASSERT_EQ(fake.messageBox.shown.size(), 1u);
    // The path named is the one in the program folder, although the current directory is searched
    // too.
    EXPECT_EQ(fake.messageBox.shown[0].text, QStringLiteral("Error loading bitmap\n") + ProgramSkin());
    EXPECT_EQ(fake.messageBox.shown[0].caption, QStringLiteral("Tidewell"));
    EXPECT_EQ(fake.messageBox.shown[0].icon, MessageBox::Icon::None);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.pos(), QPoint(0, 0));
    EXPECT_FALSE(dlg.FaceDay().has_value());
    // Out of the taskbar all the same, and nothing of it to see until a skin loads.
    EXPECT_GE(fake.desktopWindow.skipTaskbarCalls, 1);
    EXPECT_EQ(fake.desktopWindow.shapeCalls, 1);
    EXPECT_TRUE(fake.desktopWindow.runs.empty());
}

TEST_F(CalendarWindowTest, ABrokenSkinAtALaterRebuildLeavesTheFaceAsItWas)
{
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(80, 60)));
    CCalendarDlg dlg(fake.Services(), programDir.path());
    const QRect before = dlg.geometry();
    const QImage face = dlg.Skin();

    // The second file begins as a 90 by 70 picture but ends after 500 bytes. Trusting its header
    // alone would already resize the 80 by 60 window, which the geometry check would catch.
    for (const QByteArray& broken : {QByteArray(), SkinBmp(90, 70).left(500)}) {
        ASSERT_TRUE(WriteBytes(ProgramSkin(), broken));
        // Changes a colour as well, so a face redrawn in spite of the broken file would differ
        // from the saved image.
        fake.profile.Set(QStringLiteral("Text Color"), QStringLiteral("255"));
        dlg.RequestRebuild();
        QCoreApplication::processEvents();
        EXPECT_EQ(dlg.geometry(), before);
        EXPECT_EQ(dlg.Skin(), face);
        EXPECT_EQ(fake.desktopWindow.shapeCalls, 2); // the empty shape at creation, then the face's
    }
    // Told once, not at every try, until a skin loads again.
    EXPECT_EQ(fake.messageBox.shown.size(), 1u);
    // A good skin in between re-arms the message: the next broken file is reported again, which
    // brings the count from 1 to 2.
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(80, 60)));
    dlg.RequestRebuild();
    QCoreApplication::processEvents();
    ASSERT_TRUE(WriteBytes(ProgramSkin(), QByteArray()));
    dlg.RequestRebuild();
    QCoreApplication::processEvents();
    EXPECT_EQ(fake.messageBox.shown.size(), 2u);
}

TEST_F(CalendarWindowTest, TheSkinInTheCurrentDirectoryComesFirst)
{
    ASSERT_TRUE(WriteBytes(WorkSkin(), SkinBmp(50, 50)));
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(60, 60)));
    CCalendarDlg dlg(fake.Services(), programDir.path());
    EXPECT_EQ(dlg.size(), QSize(50, 50));

    // With the nearer skin gone, the rebuild has to search again and fall back to the program
    // folder instead of staying with the path it found first.
    ASSERT_TRUE(QFile::remove(WorkSkin()));
    dlg.RequestRebuild();
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.size(), QSize(60, 60));
}

TEST_F(CalendarWindowTest, AnInstalledProgramTakesItsSkinFromItsOwnFolderOnly)
{
    // Started at login in the home folder: a picture there named Image.bmp is the user's.
    ASSERT_TRUE(WriteBytes(WorkSkin(), SkinBmp(50, 50)));
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(60, 60)));
    // The last argument turns off the search in the current directory. With its default, as in the
    // test before, the 50 by 50 skin would have won.
    CCalendarDlg dlg(fake.Services(), programDir.path(), {}, false);
    EXPECT_EQ(dlg.size(), QSize(60, 60));
    EXPECT_TRUE(fake.messageBox.shown.empty());
}

TEST_F(CalendarWindowTest, ARebuildAskedForDuringARebuildRunsAfterItNotInsideIt)
{
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(60, 60)));
    CCalendarDlg dlg(fake.Services(), programDir.path());
    // Sets up a rebuild that fails and opens a message box, whose event loop could start a second
    // rebuild inside the first. The request made there must wait: the size stays 60 by 60 within
    // the box and becomes 70 by 50 only once the first rebuild has ended.
    ASSERT_TRUE(WriteBytes(ProgramSkin(), QByteArray()));
    QSize sizeInside;
    // The failed rebuild's box: the skin is mended and a rebuild asked for meanwhile.
    fake.messageBox.whileShown = [&] {
        EXPECT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(70, 50)));
        dlg.RequestRebuild();
        QCoreApplication::processEvents(); // the message box's own event loop
        sizeInside = dlg.size();
    };
    dlg.RequestRebuild();
    QCoreApplication::processEvents();
    EXPECT_EQ(fake.messageBox.shown.size(), 1u);
    // A depth of 1 shows that no second box was opened on top of the first.
    EXPECT_EQ(fake.messageBox.maxDepth, 1);
    EXPECT_EQ(sizeInside, QSize(60, 60)); // not rebuilt inside the box's loop
    EXPECT_EQ(dlg.size(), QSize(70, 50)); // but right after it
}

TEST_F(CalendarWindowTest, AnAllKeySkinLeavesNothingVisibleButTheProgramRuns)
{
    QByteArray bmp = SkinBmp(30, 20, QColor(115, 107, 66));
    ASSERT_TRUE(WriteBytes(ProgramSkin(), bmp));
    CCalendarDlg dlg(fake.Services(), programDir.path());
    // The same colour as the skin in the stored byte order: 0x73 = 115 red, 0x6B = 107 green, 0x42
    // = 66 blue. With the texts in the key colour too, the face has no pixel left to form a shape.
    fake.profile.Set(QStringLiteral("Text Color"), QString::number(0x426B73)); // the key colour
    fake.profile.Set(QStringLiteral("Today Color"), QString::number(0x426B73));
    dlg.RequestRebuild();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fake.desktopWindow.runs.empty());
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(CalendarWindowTest, DraggingMovesTheWindowAndARebuildPutsItBack)
{
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(100, 100)));
    CCalendarDlg dlg(fake.Services(), programDir.path());
    const QPoint home = dlg.pos();

    QTest::mousePress(&dlg, Qt::LeftButton, {}, QPoint(10, 10));
    // Built by hand because a drag is measured on the screen: the local point stays at (10, 10)
    // while the global one differs from the press by (-30, +20), which is how far the window must
    // move.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), QPointF(home + QPoint(10 - 30, 10 + 20)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&dlg, &move);
    QTest::mouseRelease(&dlg, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(dlg.pos(), home + QPoint(-30, 20));

    // A dragged position lasts only until the next full rebuild, which places the window at the
    // top right again.
    dlg.RequestRebuild();
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.pos(), home);
}

TEST_F(CalendarWindowTest, AtMidnightTheFaceFollowsTheDateWhereTheUserPutIt)
{
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(100, 100)));
    fake.clock.now = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 50));
    CCalendarDlg dlg(fake.Services(), programDir.path());
    const QImage before = dlg.Skin();
    dlg.move(dlg.pos() + QPoint(-300, 200)); // dragged away
    const QPoint dragged = dlg.pos();
    // Taking the file away shows that the midnight redraw uses the skin already loaded. A full
    // rebuild would fail here, and it would also undo the user's placement.
    ASSERT_TRUE(QFile::remove(ProgramSkin())); // the redraw needs no file

    fake.clock.now = QDateTime(QDate(2027, 1, 1), QTime(0, 0, 10));
    // Calls the reminder timer's handler directly after moving the fake clock by 20 seconds, since
    // this is what notices the new date.
    dlg.Reminders().OnTimer();
    EXPECT_EQ(dlg.pos(), dragged);
    ASSERT_TRUE(dlg.FaceDay().has_value());
    EXPECT_EQ(*dlg.FaceDay(), QDate(2027, 1, 1));
    EXPECT_NE(dlg.Skin(), before);
    EXPECT_EQ(dlg.Skin().size(), before.size());
    // The timer may have other things to say, so only boxes about the skin count as a failure.
    for (const auto& shown : fake.messageBox.shown)
        EXPECT_FALSE(shown.text.startsWith(QStringLiteral("Error loading bitmap")));
}

TEST_F(CalendarWindowTest, TheCalendarsRunOutlivesHidingAndNeverBlocksOtherWindows)
{
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(60, 60)));
    CCalendarDlg dlg(fake.Services(), programDir.path());
    QWidget other; // stands for the tray icon's window
    other.show();
    bool stillRunning = false;
    // Starts out as the calendar, so the null check at the end fails if the innermost step never
    // ran.
    QWidget* modalAfter = &dlg;
    QTimer::singleShot(0, &dlg, [&] {
        // Settings OK with "Always On Top" changed: hide, then rebuild.
        fake.profile.Set(QStringLiteral("On Top"), QStringLiteral("0"));
        // Hiding a QDialog normally ends its exec, which would close the whole program here. The
        // calendar's run has to survive it.
        dlg.HideUntilRebuilt();
        dlg.RequestRebuild();
        // Posted as a further step, so the rebuild just requested gets its turn in the event loop
        // before the window flags are changed.
        QTimer::singleShot(0, &dlg, [&] {
            // A flag change hides and re-creates a window: that must not end the run either.
            dlg.setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
            dlg.setWindowFlag(Qt::WindowDoesNotAcceptFocus, false);
            dlg.show();
            QTimer::singleShot(0, &dlg, [&] {
                stillRunning = true;
                modalAfter = QApplication::activeModalWidget();
                // Ends the run with Rejected, which the result check tells apart from the
                // watchdog's 42.
                dlg.reject();
            });
        });
    });
    QTimer::singleShot(5000, &dlg, [&] { dlg.done(42); }); // a watchdog instead of a hang
    const int result = dlg.exec();
    EXPECT_TRUE(stillRunning);
    EXPECT_EQ(result, QDialog::Rejected);
    // QDialog's own exec makes the dialog modal, which would block the tray's window. The
    // calendar's run must leave no modal widget.
    EXPECT_EQ(modalAfter, nullptr);
    EXPECT_FALSE(other.isHidden());
    ASSERT_FALSE(fake.desktopWindow.stacking.empty());
    // The rebuild has read the new "On Top" entry of 0, so the last stacking call must be the one
    // that lets the window go below others.
    EXPECT_FALSE(fake.desktopWindow.stacking.back());
}

TEST_F(CalendarWindowTest, EscapeEnterCloseAndExitEndTheWindow)
{
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(60, 60)));
    const std::function<void(CCalendarDlg&)> enders[] = {
        [](CCalendarDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](CCalendarDlg& d) { QTest::keyClick(&d, Qt::Key_Return); },
        [](CCalendarDlg& d) { QTest::keyClick(&d, Qt::Key_Enter, Qt::KeypadModifier); },
        [](CCalendarDlg& d) { d.close(); },
        [](CCalendarDlg& d) { d.OnCommand(ID_EXIT); },
        [](CCalendarDlg& d) { d.OnCommand(ID_APP_EXIT); },
    };
    int index = 0;
    for (const auto& end : enders) {
        CCalendarDlg dlg(fake.Services(), programDir.path());
        bool ended = false;
        // Posted before exec, so it runs once the window's loop is going, as a user's key or menu
        // choice would.
        QTimer::singleShot(0, &dlg, [&] { end(dlg); });
        // A watchdog: a window that does not end fails the test instead of hanging it.
        QTimer::singleShot(5000, &dlg, [&] { if (!ended) dlg.done(42); });
        const int result = dlg.exec();
        ended = true;
        // Accepted and Rejected both count as ended; only the watchdog's 42 is a failure.
        EXPECT_NE(result, 42) << "ender " << index;
        // Needed between rounds: after a quit the next window's loop could return at once, and the
        // next way of ending would pass without being tried.
        ClearQuit();
        ++index;
    }
}

TEST_F(CalendarWindowTest, TheTrayIconComesWithTheWindowAndGoesWithIt)
{
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(60, 60)));
    {
        CCalendarDlg dlg(fake.Services(), programDir.path());
        ASSERT_EQ(fake.notifyIcon.calls.size(), 1u);
        EXPECT_TRUE(fake.notifyIcon.calls[0].show);
        EXPECT_EQ(fake.notifyIcon.calls[0].tip, QStringLiteral("Tidewell"));
        EXPECT_TRUE(dlg.TrayIcon().Shown());
        // The cast picks the TrayWindow part of the dialog, which is the pointer type the icon
        // data holds.
        EXPECT_EQ(dlg.TrayIcon().Data().target, static_cast<TrayWindow*>(&dlg));
        // The icon's clicks reach the window: a double click opens Add New Item.
        ASSERT_TRUE(fake.notifyIcon.Click(QSystemTrayIcon::Trigger)); // comes first, does nothing
        EXPECT_TRUE(OpenDialogs(dlg).isEmpty());
        ASSERT_TRUE(fake.notifyIcon.Click(QSystemTrayIcon::DoubleClick));
        EXPECT_EQ(OpenDialogs(dlg), QStringList{QStringLiteral("Add New Item")});
        CloseDialogs(dlg);
        int menus = 0;
        // Counts the openings in place of showing a menu, which would wait for a choice. Returning
        // no action means that no command follows.
        dlg.TrayIcon().SetMenuRunner([&](QMenu&, const QPoint&) -> QAction* { ++menus; return nullptr; });
        ASSERT_TRUE(fake.notifyIcon.Click(QSystemTrayIcon::Context));
        EXPECT_EQ(menus, 1);
    }
    // The window's destructor has to take the icon away: one call to show it, one to remove it.
    ASSERT_EQ(fake.notifyIcon.calls.size(), 2u);
    EXPECT_FALSE(fake.notifyIcon.calls[1].show);
    EXPECT_FALSE(fake.notifyIcon.Click(QSystemTrayIcon::Context)); // nothing left to reach the gone window
}

TEST_F(CalendarWindowTest, WithoutANotificationAreaTheFaceOffersTheMenu)
{
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(60, 60)));
    for (const bool trayThere : {false, true}) {
        fake.notifyIcon.available = trayThere;
        CCalendarDlg dlg(fake.Services(), programDir.path());
        int menus = 0;
        dlg.TrayIcon().SetMenuRunner([&](QMenu&, const QPoint&) -> QAction* { ++menus; return nullptr; });
        QTest::mouseRelease(&dlg, Qt::RightButton, {}, QPoint(20, 20));
        QTest::mouseDClick(&dlg, Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_EQ(menus, trayThere ? 0 : 1) << trayThere;
        EXPECT_EQ(OpenDialogs(dlg), trayThere ? QStringList() : QStringList{QStringLiteral("Add New Item")})
            << trayThere;
        CloseDialogs(dlg);
    }
}

TEST_F(CalendarWindowTest, WhenTheNotificationAreaGoesAwayTheFaceTakesOverTheMenu)
{
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(60, 60)));
    CCalendarDlg dlg(fake.Services(), programDir.path());
    ASSERT_TRUE(dlg.TrayIcon().Shown());
    // Changed after the window was built, so the answer must be sought at the time of the click
    // and not remembered from the start.
    fake.notifyIcon.available = false; // the tray host quit
    int menus = 0;
    dlg.TrayIcon().SetMenuRunner([&](QMenu&, const QPoint&) -> QAction* { ++menus; return nullptr; });
    QTest::mouseRelease(&dlg, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(menus, 1);
}

TEST_F(CalendarWindowTest, MenuCommandsOpenTheirDialogsBesideTheCalendarOneOfEach)
{
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(60, 60)));
    CCalendarDlg dlg(fake.Services(), programDir.path());
    // Two rounds of four commands make eight choices, yet only four dialogs may be open
    // afterwards.
    for (int round = 0; round < 2; ++round) { // a second choice raises the one open
        for (const int command : {ID_ADD_NEW_ITEMS, ID_CHECK_ITEMS, ID_SETTING, ID_ABOUT})
            dlg.OnCommand(command);
    }
    EXPECT_EQ(OpenDialogs(dlg), (QStringList{QStringLiteral("About"), QStringLiteral("Add New Item"),
                                             QStringLiteral("Check Items"), QStringLiteral("Settings")}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "none of them blocks the tray";
    CloseDialogs(dlg);
    EXPECT_TRUE(OpenDialogs(dlg).isEmpty());
    // The closed dialog was deleted by CloseDialogs, so this also checks that the calendar does
    // not hold on to a pointer to the old one.
    dlg.OnCommand(ID_ABOUT); // closed is gone: the next choice opens a new one
    EXPECT_EQ(OpenDialogs(dlg), QStringList{QStringLiteral("About")});
    CloseDialogs(dlg);
}

TEST_F(CalendarWindowTest, TheTrayMenuWorksWhileAReminderPopupAndTheCountdownStand)
{
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(60, 60)));
    CCalendarDlg dlg(fake.Services(), programDir.path());
    dlg.ReminderWindows().ShowReminder(1, QStringLiteral("10:05--call Ann"));
    dlg.ReminderWindows().ShowShutDown();
    // Modal popups would swallow clicks on the tray icon, leaving the user without a menu until
    // each was answered.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    int menus = 0;
    dlg.TrayIcon().SetMenuRunner([&](QMenu& menu, const QPoint&) -> QAction* {
        ++menus;
        EXPECT_TRUE(menu.isEnabled());
        return nullptr;
    });
    ASSERT_TRUE(fake.notifyIcon.Click(QSystemTrayIcon::Context));
    EXPECT_EQ(menus, 1);
    ASSERT_TRUE(fake.notifyIcon.Click(QSystemTrayIcon::DoubleClick));
    // The double click adds its dialog to the two already open; neither the reminder nor the
    // countdown is closed or replaced.
    EXPECT_EQ(OpenDialogs(dlg), (QStringList{QStringLiteral("Add New Item"), QStringLiteral("It's time for me to ..."),
                                             QStringLiteral("Shut Down Your Computer")}));
    CloseDialogs(dlg);
}

TEST_F(CalendarWindowTest, ThePasswordAskedWithoutAKeyringStandsBesideTheCalendar)
{
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(60, 60)));
    const QString section = QStringLiteral("Calendar Sync");
    // The account is complete but for its password, so with the secret store out of service the
    // only way on is to ask the user.
    fake.profile.WriteProfileString(section, QStringLiteral("Enabled"), QStringLiteral("1"));
    fake.profile.WriteProfileString(section, QStringLiteral("User"), QStringLiteral("ann"));
    fake.profile.WriteProfileString(section, QStringLiteral("Calendar URL"),
                                    QStringLiteral("http://127.0.0.1:1/ann/work/")); // nothing listens there
    fake.secretStore.noService = true;
    // The services get an item file here, unlike in the other tests of this window.
    CCalendarDlg dlg(fake.Services(programDir.filePath(QStringLiteral("calendar.dat"))), programDir.path());
    // The question comes from the event loop some time after construction, so the test polls for
    // up to 10 seconds and goes on as soon as the dialog stands.
    QTRY_COMPARE_WITH_TIMEOUT(OpenDialogs(dlg), QStringList{QStringLiteral("Calendar Account")}, 10000);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the tray and the reminders stay alive";
    int menus = 0;
    dlg.TrayIcon().SetMenuRunner([&](QMenu&, const QPoint&) -> QAction* { ++menus; return nullptr; });
    ASSERT_TRUE(fake.notifyIcon.Click(QSystemTrayIcon::Context));
    EXPECT_EQ(menus, 1);
    CloseDialogs(dlg);
}

TEST_F(CalendarWindowTest, AtAnyScaleTheFaceIsTheWholeSkinScaledWithItsShapeAtTheTopRight)
{
    // Run once as it is and again under QT_SCALE_FACTOR (see tests/CMakeLists.txt): the
    // window keeps the skin's size in logical pixels, the face and its shape are in device
    // pixels, and nothing of the skin is cut off.
    const qreal expected = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
        ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
        : 1.0;
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(200, 300, QColor(30, 40, 50), 3)));
    CCalendarDlg dlg(fake.Services(), programDir.path());
    const qreal ratio = dlg.devicePixelRatioF();
    ASSERT_DOUBLE_EQ(ratio, expected);

    EXPECT_EQ(dlg.geometry(), QRect(ScreenWidth() - 200, 60, 200, 300));
    // At a ratio of 1.5, for example, the face is 300 by 450 device pixels while the window's
    // geometry stays at 200 by 300.
    const QSize device(qRound(200 * ratio), qRound(300 * ratio));
    const QImage& drawn = dlg.Skin();
    ASSERT_EQ(drawn.size(), device);
    EXPECT_DOUBLE_EQ(drawn.devicePixelRatio(), ratio);
    EXPECT_EQ(fake.desktopWindow.size, device);
    EXPECT_EQ(fake.desktopWindow.exactSize, device);

    const QRegion shape = RegionFromRuns(fake.desktopWindow.runs);
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x)
            ASSERT_EQ(shape.contains(QPoint(x, y)), drawn.pixel(x, y) != kSkinKeyColor) << x << "," << y;
    // The card reaches to within the scaled border on every side: the whole skin is there.
    const int border = qCeil(3 * ratio);
    // This QRect is given by its corner pixels, both inside it. At ratio 1 it runs from (3, 3) to
    // (196, 296); at 1.5 the border of 4.5 is rounded up to 5 and it runs from (5, 5) to (294,
    // 444).
    EXPECT_TRUE(shape.contains(QRect(QPoint(border, border),
                                     QPoint(device.width() - 1 - border, device.height() - 1 - border))));
    EXPECT_FALSE(shape.contains(QPoint(0, device.height() - 1)));
    EXPECT_FALSE(shape.contains(QPoint(device.width() - 1, 0)));

    // Text drawn at the screen's resolution: at a whole ratio, some ratio x ratio block of the
    // face is not of one colour, which a face drawn small and blown up never shows.
    if (ratio >= 2 && ratio == qFloor(ratio)) {
        const int r = int(ratio);
        bool mixedBlock = false;
        // Steps through the face block by block and compares each pixel with the block's top left
        // one. With r = 2, i from 0 to 3 visits the offsets (0,0), (1,0), (0,1) and (1,1). The
        // first difference ends all three loops.
        for (int y = 0; y + r <= device.height() && !mixedBlock; y += r)
            for (int x = 0; x + r <= device.width() && !mixedBlock; x += r)
                for (int i = 0; i < r * r && !mixedBlock; ++i)
                    mixedBlock = drawn.pixel(x + i % r, y + i / r) != drawn.pixel(x, y);
        EXPECT_TRUE(mixedBlock);
    }
}

TEST_F(CalendarWindowTest, AScreenReaderHearsTheProgramsNameAndTheDayTheFaceMarks)
{
    ASSERT_TRUE(WriteBytes(ProgramSkin(), SkinBmp(200, 300)));
    fake.clock.now = QDateTime(QDate(2026, 12, 18), QTime(9, 0));
    CCalendarDlg dlg(fake.Services(), programDir.path());
    // The interface belongs to Qt's accessibility cache, so the test must not delete it.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&dlg);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), QCoreApplication::applicationName());
    // The expected date is formatted through the default locale as well, so the check holds in any
    // language the tests run in.
    EXPECT_TRUE(face->text(QAccessible::Description).contains(QLocale().toString(QDate(2026, 12, 18), QLocale::LongFormat)))
        << face->text(QAccessible::Description).toStdString();
}
