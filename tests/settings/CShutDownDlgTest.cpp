/*
 * Runs the shutdown countdown against a fake power service, checking when it asks for a power-off,
 * how its buttons end it, and where it is placed.
 */
#include "settings/CShutDownDlg.h"

#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
QString Shown(const CShutDownDlg& dlg)
{
    return dlg.findChild<QLabel*>(QStringLiteral("IDC_COUNT"))->text();
}
} // namespace

TEST(CShutDownDlg, CountsDownToZeroAsksForThePowerOffOnceAndStaysOpen)
{
    FakePower power;
    CShutDownDlg dlg(power);
    // Set before opening, so that counting down from 15 takes about 150 milliseconds.
    dlg.SetTickInterval(10);
    QStringList seen;
    // Unlike exec(), open() returns at once, so the label can be read before the first tick.
    dlg.open();
    seen << Shown(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Shut Down Your Computer"));
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.Ticking(), 10000);
    // Its timer is stopped: no later tick can ask again.
    EXPECT_EQ(seen, QStringList{QStringLiteral("15")});
    EXPECT_EQ(Shown(dlg), QStringLiteral("0"));
    EXPECT_EQ(power.powerOffs, 1);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.frameGeometry(), CShutDownDlg::Placement(QGuiApplication::primaryScreen()->geometry().size()));
    dlg.reject();
}

TEST(CShutDownDlg, OkAndCancelEndItWithoutAPowerOffOfItsOwn)
{
    const struct {
        const char* button;
        int result;
    } cases[] = {{"IDOK", QDialog::Accepted}, {"IDCANCEL", QDialog::Rejected}};
    for (const auto& c : cases) {
        FakePower power;
        CShutDownDlg dlg(power);
        QTimer::singleShot(50, &dlg, [&] {
            dlg.findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        });
        // Watchdog: 42 matches neither button's result, so a dialog that doesn't close fails
        // instead of hanging.
        QTimer::singleShot(5000, &dlg, [&] { dlg.done(42); });
        EXPECT_EQ(dlg.exec(), c.result) << c.button;
        EXPECT_EQ(power.powerOffs, 0) << c.button;
    }
}

TEST(CShutDownDlg, ItSitsInTheMiddleOfTheScreen)
{
    EXPECT_EQ(CShutDownDlg::Placement(QSize(1024, 768)), QRect(367, 324, 300, 133));
    // Halves are rounded down first: 1281 gives 640, less 145 is 495, and 1025 gives 512, less 60
    // is 452.
    EXPECT_EQ(CShutDownDlg::Placement(QSize(1281, 1025)), QRect(495, 452, 300, 133));
}
