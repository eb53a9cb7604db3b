#include "platform/linux/QtNotifyIcon.h"

#include <gtest/gtest.h>

#include <QPixmap>

// Without a notification area (the offscreen platform has none) the icon is still shown: Qt
// puts it there as soon as a panel brings one, as at login when the panel starts after the
// program.
TEST(QtNotifyIcon, AnIconIsShownAlsoBeforeThereIsANotificationArea)
{
    QtNotifyIcon tray;
    ASSERT_FALSE(tray.Available());
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QList<QSystemTrayIcon::ActivationReason> first, second;

    tray.Show(QIcon(red), QStringLiteral("Tidewell"), [&](QSystemTrayIcon::ActivationReason r) { first << r; });
    QSystemTrayIcon* icon = tray.TrayIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->toolTip(), QStringLiteral("Tidewell"));
    Q_EMIT icon->activated(QSystemTrayIcon::Context);
    EXPECT_EQ(first, QList{QSystemTrayIcon::Context});

    // Shown again: changed in place, and the clicks go to the new handler.
    QPixmap blue(16, 16);
    blue.fill(Qt::blue);
    tray.Show(QIcon(blue), QStringLiteral("Tidewell 2"), [&](QSystemTrayIcon::ActivationReason r) { second << r; });
    EXPECT_EQ(tray.TrayIcon(), icon);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->toolTip(), QStringLiteral("Tidewell 2"));
    EXPECT_EQ(icon->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));
    Q_EMIT icon->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(first, QList{QSystemTrayIcon::Context});
    EXPECT_EQ(second, QList{QSystemTrayIcon::DoubleClick});

    tray.Hide();
    EXPECT_EQ(tray.TrayIcon(), nullptr);
    tray.Hide(); // nothing shown: nothing to do
    EXPECT_EQ(tray.TrayIcon(), nullptr);
}
