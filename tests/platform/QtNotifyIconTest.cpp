#include "platform/linux/QtNotifyIcon.h"

#include <gtest/gtest.h>

#include <QPixmap>

// Without a notification area (the offscreen platform has none) the icon is still added: Qt
// shows it as soon as a panel brings one, as at login when the panel starts after the program.
TEST(QtNotifyIcon, AnIconIsAddedAlsoBeforeThereIsANotificationArea)
{
    QtNotifyIcon tray;
    ASSERT_FALSE(tray.Available());
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    NotifyIconData data;
    data.uID = 133;
    data.hIcon = QIcon(pixmap);
    data.szTip = QStringLiteral("Tidewell");
    data.uFlags = NIF_ICON | NIF_TIP;

    EXPECT_TRUE(tray.ShellNotifyIcon(NIM_ADD, data));
    EXPECT_FALSE(tray.ShellNotifyIcon(NIM_ADD, data)); // added twice
    EXPECT_TRUE(tray.ShellNotifyIcon(NIM_MODIFY, data));
    EXPECT_TRUE(tray.ShellNotifyIcon(NIM_DELETE, data));
    EXPECT_FALSE(tray.ShellNotifyIcon(NIM_DELETE, data)); // not there any more
    EXPECT_FALSE(tray.ShellNotifyIcon(NIM_MODIFY, data));
}
