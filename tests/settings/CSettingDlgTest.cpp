/*
 * Drives the settings dialog through its real widgets and checks what reaches the fake platform.
 * The usual path is to fill the fake profile, build the dialog so that it loads those values, act
 * on child widgets found by resource name, press OK or Cancel, and compare the profile, chooser,
 * autostart and message box records. Values have to be set before the dialog is constructed, and
 * queued chooser answers before the button that asks for them. Later tests attach a calendar
 * window or let the account dialog run beside Settings, so there the event loop has to turn before
 * results can be seen.
 */
#include "calendar/CCalendarDlg.h"
#include "settings/CSettingDlg.h"
#include "core/OffTime.h"

#include "support/Child.h"
#include "support/FakePlatform.h"
#include "support/ModalDriver.h"
#include "support/SkinFiles.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTest>
#include <QTimer>

namespace {
const QString kSection = QStringLiteral("CalendarConfiguration");


class SettingsTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so profile keys and recorded calls
    // don't carry over between tests. Inside a loop they do, which is why some loops below reset
    // keys or use their own fake.
    FakePlatform fake;

    QString Stored(const char* key) { return fake.profile.GetProfileString(kSection, QString::fromLatin1(key), QStringLiteral("<none>")); }
};
} // namespace

// The two halves are read separately, so odd text still gives a time. In "7:05" the first two
// characters are "7:", which count as 7. In "1" both the first two and the last two characters are
// that one digit, giving 01:01. Text without digits counts as 0, and 99:99 is held to 23:59.
TEST(OffTime, HourFromTheFirstTwoCharactersMinuteFromTheLastTwo)
{
    const struct {
        const char* stored;
        QTime shown;
    } cases[] = {
        {"22:45", QTime(22, 45)}, {"7:05", QTime(7, 5)}, {"", QTime(0, 0)},
        {"ab:cd", QTime(0, 0)},   {"99:99", QTime(23, 59)}, {"1", QTime(1, 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OffTimeFromText(QString::fromLatin1(c.stored)), c.shown) << c.stored;
}

TEST_F(SettingsTest, OpensWithTheStoredValuesAndOkWritesAllEightInOrder)
{
    fake.profile.Set(QStringLiteral("Use Notifications"), QStringLiteral("1"));
    fake.profile.Set(QStringLiteral("Is ForceOff"), QStringLiteral("1"));
    fake.profile.Set(QStringLiteral("Off Time"), QStringLiteral("7:05"));
    fake.profile.Set(QStringLiteral("On Top"), QStringLiteral("0"));
    fake.profile.Set(QStringLiteral("Text Color"), QStringLiteral("-5"));
    CSettingDlg dlg(fake.Services());
    dlg.show();
    // Lets the pending show and move events run before the window's geometry is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(dlg.frameGeometry(), CSettingDlg::Placement(QGuiApplication::primaryScreen()->geometry().size()));
    // A worked case independent of the test machine's screen: a centred 300 by 268 window would
    // start at 362, 250, so the dialog sits 20 pixels left of that and 44 below it.
    EXPECT_EQ(CSettingDlg::Placement(QSize(1024, 768)), QRect(342, 294, 300, 268));
    EXPECT_TRUE(Child<QTimeEdit>(dlg, "IDC_OFFTIME")->isEnabled());
    EXPECT_EQ(Child<QTimeEdit>(dlg, "IDC_OFFTIME")->time(), QTime(7, 5));
    EXPECT_TRUE(Child<QCheckBox>(dlg, "IDC_SHUTDOWN")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(dlg, "IDC_ONTOP")->isChecked());
    EXPECT_EQ(Child<QCheckBox>(dlg, "IDC_NOTIFICATIONS")->text(), QStringLiteral("Show reminders as desktop notifications"));
    EXPECT_TRUE(Child<QCheckBox>(dlg, "IDC_NOTIFICATIONS")->isChecked());
    EXPECT_FALSE(dlg.palette().brush(QPalette::Window).texture().isNull());

    // Empties the record so that it holds just what OK writes. The comparison below is of an
    // ordered list, so a reordered, repeated or additional write fails it too.
    fake.profile.writes.clear();
    Child<QCheckBox>(dlg, "IDC_NOTIFICATIONS")->click();
    Child<QPushButton>(dlg, "IDOK")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(fake.profile.writes,
              (QStringList{QStringLiteral("Font Name"), QStringLiteral("Text Size"), QStringLiteral("Text Color"),
                           QStringLiteral("Today Color"), QStringLiteral("Off Time"), QStringLiteral("Is ForceOff"),
                           QStringLiteral("On Top"), QStringLiteral("Use Notifications")}));
    EXPECT_EQ(Stored("Use Notifications"), QStringLiteral("0"));
    EXPECT_EQ(Stored("Font Name"), QString()); // no key: the empty face name of the dialog
    // Text Size and Today Color were not set above, so 20 and 255 are the dialog's defaults, which
    // OK writes out as if they had been chosen.
    EXPECT_EQ(Stored("Text Size"), QStringLiteral("20"));
    EXPECT_EQ(Stored("Text Color"), QStringLiteral("-5"));
    EXPECT_EQ(Stored("Today Color"), QStringLiteral("255"));
    // The time is written back with two-digit hours: 7:05 was loaded and 07:05 is stored.
    EXPECT_EQ(Stored("Off Time"), QStringLiteral("07:05"));
    EXPECT_EQ(Stored("Is ForceOff"), QStringLiteral("1"));
    EXPECT_EQ(Stored("On Top"), QStringLiteral("0"));
}

// Is ForceOff has no key here, which counts as off, so the stored 22:45 is ignored and the picker
// shows midnight. Ticking the box just enables the picker and doesn't bring 22:45 back. OK then
// overwrites the old time with 00:00. On Top has no key either and defaults to 1.
TEST_F(SettingsTest, WithShutDownOffThePickerIsDisabledAtMidnightAndOkStoresMidnight)
{
    fake.profile.Set(QStringLiteral("Off Time"), QStringLiteral("22:45"));
    CSettingDlg dlg(fake.Services());
    dlg.show();
    auto* picker = Child<QTimeEdit>(dlg, "IDC_OFFTIME");
    EXPECT_FALSE(picker->isEnabled());
    EXPECT_EQ(picker->time(), QTime(0, 0));
    Child<QCheckBox>(dlg, "IDC_SHUTDOWN")->click();
    EXPECT_TRUE(picker->isEnabled());
    EXPECT_EQ(picker->time(), QTime(0, 0)); // not the time stored before
    Child<QCheckBox>(dlg, "IDC_SHUTDOWN")->click();
    Child<QPushButton>(dlg, "IDOK")->click();
    EXPECT_EQ(Stored("Off Time"), QStringLiteral("00:00"));
    EXPECT_EQ(Stored("Is ForceOff"), QStringLiteral("0"));
    EXPECT_EQ(Stored("On Top"), QStringLiteral("1"));
}

TEST_F(SettingsTest, TheChoosersStartFromTheColoursInForceAndTheFontFromTheProfile)
{
    fake.profile.Set(QStringLiteral("Font Name"), QString(200, QLatin1Char('F')));
    fake.profile.Set(QStringLiteral("Text Size"), QStringLiteral("24"));
    // Stored colours keep red in the lowest byte, the reverse of QRgb. So 0x0000FF00 is green
    // either way, while 0x000000FF is red and has to reach the chooser as qRgb(255, 0, 0).
    fake.profile.Set(QStringLiteral("Text Color"), QString::number(0x0000FF00));
    fake.profile.Set(QStringLiteral("Today Color"), QString::number(0x000000FF));
    CSettingDlg dlg(fake.Services());
    dlg.show();

    // A first choice, then a second chooser that is cancelled.
    fake.commonDialogs.fontAnswers = {CommonDialogs::FontChoice{QStringLiteral("Liberation Serif"), 105, qRgb(1, 2, 3)},
                                      std::nullopt};
    Child<QPushButton>(dlg, "IDC_FONTCOLOR")->click();
    Child<QPushButton>(dlg, "IDC_FONTCOLOR")->click();
    ASSERT_EQ(fake.commonDialogs.fontsAsked.size(), 2u);
    // The chooser gets the face name cut to 31 characters, and the size in tenths of a point, so
    // 24 becomes 240.
    EXPECT_EQ(fake.commonDialogs.fontsAsked[0].face, QString(31, QLatin1Char('F')));
    EXPECT_EQ(fake.commonDialogs.fontsAsked[0].pointSizeTenths, 240);
    EXPECT_EQ(fake.commonDialogs.fontsAsked[0].color, qRgb(0, 255, 0)); // not black
    // The colour accepted in the first chooser is the starting colour of the second, before
    // anything has been saved.
    EXPECT_EQ(fake.commonDialogs.fontsAsked[1].color, qRgb(1, 2, 3));

    fake.commonDialogs.colorAnswers = {qRgb(0, 0, 255)};
    Child<QPushButton>(dlg, "IDC_TODAYCOLOR")->click();
    EXPECT_EQ(fake.commonDialogs.colorsAsked, std::vector<QRgb>{qRgb(255, 0, 0)});
    // Both choosers open over the dialog, which stays on top.
    EXPECT_EQ(fake.commonDialogs.owners, std::vector<QWidget*>(3, &dlg));

    Child<QPushButton>(dlg, "IDOK")->click();
    // The cancelled second chooser left the profile's face and size, with the first colour.
    EXPECT_EQ(Stored("Font Name"), QString(200, QLatin1Char('F')));
    EXPECT_EQ(Stored("Text Size"), QStringLiteral("24"));
    // qRgb(1, 2, 3) is stored with its bytes swapped: blue 03, green 02, red 01.
    EXPECT_EQ(Stored("Text Color"), QString::number(0x030201));
    EXPECT_EQ(Stored("Today Color"), QString::number(0xFF0000));
}

TEST_F(SettingsTest, AChosenSizeIsKeptInWholePointsAndOddStoredSizesStillOpenTheChooser)
{
    // The fake is shared by the rounds and OK stores 10 each time, so the odd size has to be set
    // again and the record of asked fonts cleared before the next dialog. Zero, negative, huge and
    // non-numeric sizes must all open the chooser with a size that isn't negative.
    for (const char* stored : {"0", "-7", "5000", "abc"}) {
        fake.profile.Set(QStringLiteral("Text Size"), QString::fromLatin1(stored));
        fake.commonDialogs.fontsAsked.clear();
        fake.commonDialogs.fontAnswers = {CommonDialogs::FontChoice{QStringLiteral("Arial"), 105, 0}};
        CSettingDlg dlg(fake.Services());
        dlg.show();
        Child<QPushButton>(dlg, "IDC_FONTCOLOR")->click();
        ASSERT_EQ(fake.commonDialogs.fontsAsked.size(), 1u) << stored;
        EXPECT_GE(fake.commonDialogs.fontsAsked[0].pointSizeTenths, 0) << stored;
        Child<QPushButton>(dlg, "IDOK")->click();
        EXPECT_EQ(Stored("Text Size"), QStringLiteral("10")) << stored; // 10.5 points gives 10
    }
}

TEST_F(SettingsTest, CancelWritesNothing)
{
    CSettingDlg dlg(fake.Services());
    dlg.show();
    fake.commonDialogs.colorAnswers = {qRgb(9, 9, 9)};
    Child<QPushButton>(dlg, "IDC_TODAYCOLOR")->click();
    Child<QCheckBox>(dlg, "IDC_AUTOSTART")->click();
    Child<QPushButton>(dlg, "IDCANCEL")->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    // The record is not cleared first, so this also proves that opening the dialog and choosing a
    // colour write nothing.
    EXPECT_TRUE(fake.profile.writes.isEmpty());
    EXPECT_TRUE(fake.autostart.requests.empty());
}

TEST_F(SettingsTest, TheStartWithTheDesktopBoxShowsTheStateAndOkSetsIt)
{
    const struct {
        bool enabledBefore;
        bool click;
        bool enabledAfter;
    } cases[] = {{false, false, false}, {false, true, true}, {true, false, true}, {true, true, false}};
    for (const auto& c : cases) {
        FakePlatform f;
        f.autostart.enabled = c.enabledBefore;
        CSettingDlg dlg(f.Services());
        dlg.show();
        auto* box = Child<QCheckBox>(dlg, "IDC_AUTOSTART");
        EXPECT_EQ(box->isChecked(), c.enabledBefore);
        EXPECT_EQ(box->text(), QStringLiteral("Start with the desktop"));
        if (c.click)
            box->click();
        Child<QPushButton>(dlg, "IDOK")->click();
        // OK sends exactly one request carrying the box's state, even when nothing changed: the
        // case that starts off and isn't clicked still expects a single false.
        EXPECT_EQ(f.autostart.requests, std::vector<bool>{c.enabledAfter}) << c.enabledBefore << c.click;
        EXPECT_EQ(f.autostart.enabled, c.enabledAfter);
        EXPECT_TRUE(f.messageBox.shown.empty());
    }
}

TEST_F(SettingsTest, AnAutostartFailureIsToldAndTheOtherSettingsAreStillWritten)
{
    const QString why =
        QStringLiteral("Could not write /cfg/autostart/tidewell.desktop: Not a directory. Tidewell will not start with "
                       "the desktop.");
    fake.autostart.failure = AutostartFailure{true, QStringLiteral("/cfg/autostart/tidewell.desktop"),
                                              AutostartFailure::Cause::File, QStringLiteral("Not a directory")};
    CSettingDlg dlg(fake.Services());
    dlg.show();
    Child<QCheckBox>(dlg, "IDC_AUTOSTART")->click();
    Child<QCheckBox>(dlg, "IDC_ONTOP")->click();
    Child<QPushButton>(dlg, "IDOK")->click();
    // Stops the test here if no message was shown, since the next checks index the first entry.
    ASSERT_EQ(fake.messageBox.shown.size(), 1u);
    EXPECT_EQ(fake.messageBox.shown[0].text, why);
    EXPECT_EQ(fake.messageBox.shown[0].caption, QStringLiteral("Tidewell"));
    EXPECT_EQ(fake.messageBox.shown[0].icon, MessageBox::Icon::Stop);
    EXPECT_EQ(Stored("On Top"), QStringLiteral("0"));
    // The failure neither cuts the eight profile writes short nor keeps the dialog open.
    EXPECT_EQ(fake.profile.writes.size(), 8);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(SettingsTest, OkHidesTheCalendarWhichComesBackAtTheTopRightWithTheNewLook)
{
    // Declared before the calendar, so the folder with its skin image is removed only after the
    // calendar is destroyed.
    QTemporaryDir program;
    ASSERT_TRUE(WriteBytes(program.filePath(QStringLiteral("Image.bmp")), SkinBmp(80, 60)));
    CCalendarDlg calendar(fake.Services(), program.path());
    calendar.move(10, 300); // dragged away
    CSettingDlg dlg(fake.Services());
    dlg.m_pCalendarWnd = &calendar;
    dlg.show();
    Child<QCheckBox>(dlg, "IDC_ONTOP")->click(); // off: the bottom of the window order
    Child<QPushButton>(dlg, "IDOK")->click();
    EXPECT_FALSE(calendar.isVisible());
    // The calendar is shown again from the event loop, not inside the click, so it is still hidden
    // until events are processed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(calendar.isVisible());
    // The skin is 80 pixels wide, so the right edge meets the screen's: on a 1024 pixel screen x
    // would be 944. The dragged position is dropped.
    EXPECT_EQ(calendar.pos(), QPoint(QGuiApplication::primaryScreen()->geometry().width() - 80, 12));
    ASSERT_FALSE(fake.desktopWindow.stacking.empty());
    EXPECT_FALSE(fake.desktopWindow.stacking.back()); // at the bottom of the window order
}

// Hiding a QDialog normally ends its exec(), yet OK has to hide and reshow the calendar while its
// modal loop goes on. The codes tell the outcomes apart: 7 means the run lasted until this test
// ended it, 42 that the watchdog did.
TEST_F(SettingsTest, OkDoesNotEndTheCalendarsModalRun)
{
    QTemporaryDir program;
    ASSERT_TRUE(WriteBytes(program.filePath(QStringLiteral("Image.bmp")), SkinBmp(80, 60)));
    CCalendarDlg calendar(fake.Services(), program.path());
    bool shownAgainWhileRunning = false;
    // exec() blocks, so the steps are queued beforehand and run inside its loop.
    QTimer::singleShot(0, &calendar, [&] {
        CSettingDlg dlg(fake.Services());
        dlg.m_pCalendarWnd = &calendar;
        dlg.show();
        Child<QPushButton>(dlg, "IDOK")->click();
        // By the time this fires the settings dialog has been destroyed, so the callback uses just
        // the calendar and the flag, which outlive it.
        QTimer::singleShot(50, &calendar, [&] {
            shownAgainWhileRunning = calendar.isVisible();
            calendar.done(7);
        });
    });
    QTimer::singleShot(5000, &calendar, [&] { calendar.done(42); }); // watchdog
    EXPECT_EQ(calendar.exec(), 7);
    EXPECT_TRUE(shownAgainWhileRunning);
}

TEST_F(SettingsTest, CalendarAccountOpensTheAccountDialogWhichKeepsItsOwnOk)
{
    CSettingDlg dlg(fake.Services());
    dlg.show();
    auto* button = Child<QPushButton>(dlg, "IDC_ACCOUNT");
    EXPECT_EQ(button->text(), QStringLiteral("Calendar &Account..."));
    QString title;
    QWidget* owner = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    // The driver has to exist before the click. Its callback fills the locals above, which are
    // declared first so that they outlive it.
    ModalDriver driver([&](QWidget& modal, int) {
        title = modal.windowTitle();
        owner = modal.parentWidget();
        modality = modal.windowModality();
        Child<QLineEdit>(modal, "IDC_URL")->setText(QStringLiteral("https://dav.example.org/"));
        Child<QPushButton>(modal, "IDOK")->click();
    });
    button->click(); // returns at once: the dialog runs beside the program
    QTRY_COMPARE_WITH_TIMEOUT(driver.Seen(), 1, 10000);
    EXPECT_EQ(title, QStringLiteral("Calendar Account"));
    EXPECT_EQ(owner, &dlg); // above Settings, which stays on top
    EXPECT_TRUE(dlg.AccountSaved()) << "the calendar restarts its sync on it";
    EXPECT_EQ(modality, Qt::WindowModal) << "it must not block the tray or the reminders";
    Child<QPushButton>(dlg, "IDCANCEL")->click();
    // Settings' Cancel leaves the account as its own OK kept it.
    EXPECT_EQ(fake.profile.GetProfileString(QStringLiteral("Calendar Sync"), QStringLiteral("Server URL"), {}),
              QStringLiteral("https://dav.example.org/"));
}

TEST_F(SettingsTest, TypedDigitsLandInTheShutDownTimeAndOkStoresThem)
{
    // As a user does it: tick the box, click into the time, type, press Enter.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"2230", "22:30"}, {"0745", "07:45"}, {"22:30", "22:30"}, {"7:05", "07:05"}};
    for (const auto& c : cases) {
        // The previous round stored 1. Without this reset the box would open ticked and the click
        // below would untick it, disabling the picker.
        fake.profile.Set(QStringLiteral("Is ForceOff"), QStringLiteral("0"));
        CSettingDlg dlg(fake.Services());
        dlg.show();
        dlg.activateWindow();
        // Key events and focus need an active window, so the typing can't start before this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        QTest::mouseClick(Child<QCheckBox>(dlg, "IDC_SHUTDOWN"), Qt::LeftButton);
        auto* picker = Child<QTimeEdit>(dlg, "IDC_OFFTIME");
        ASSERT_TRUE(picker->isEnabled());
        // Typing starts in the section that was clicked. From the hour, "2230" fills 22 and moves
        // on to the minutes by itself, while in "7:05" the colon ends the one-digit hour.
        QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(6, picker->height() / 2)); // on the hour
        ASSERT_TRUE(picker->hasFocus());
        QCoreApplication::processEvents(); // the user's typing comes after the click is through
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        // Return has to accept the dialog from within the time field, with the typed text already
        // taken over as the time.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(dlg.result(), QDialog::Accepted) << c.typed;
        EXPECT_EQ(Stored("Off Time"), QString::fromLatin1(c.stored)) << c.typed;
        EXPECT_EQ(Stored("Is ForceOff"), QStringLiteral("1")) << c.typed;
    }
}
