// Runs against a real X server with a panel (see scripts/with_x11.sh).
#include "platform/linux/QtNotifyIcon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>
#include <QWidget>


namespace {
// The widget Qt embeds in the panel's notification area for an icon.
QWidget* EmbeddedIcon()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QSystemTrayIconSys") && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

// A second press within the double-click interval reaches the icon's widget as a double click
// only (Qt leaves the press itself out): with the right button it is still a right click.
TEST(QtNotifyIconX11, AQuickSecondRightClickOpensTheMenuLikeAnyOther)
{
    QtNotifyIcon tray;
    QList<QSystemTrayIcon::ActivationReason> clicks;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    tray.Show(QIcon(pixmap), QStringLiteral("Tidewell"),
              [&](QSystemTrayIcon::ActivationReason reason) { clicks << reason; });
    QWidget* icon = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((icon = EmbeddedIcon()) != nullptr, 20000);

    const struct {
        Qt::MouseButton button;
        QSystemTrayIcon::ActivationReason reason;
    } cases[] = {{Qt::RightButton, QSystemTrayIcon::Context}, {Qt::LeftButton, QSystemTrayIcon::DoubleClick}};
    for (const auto& c : cases) {
        clicks.clear();
        const QPoint local = icon->rect().center();
        QMouseEvent twice(QEvent::MouseButtonDblClick, local, icon->mapToGlobal(local), c.button, c.button,
                          Qt::NoModifier);
        QApplication::sendEvent(icon, &twice);
        EXPECT_EQ(clicks, QList{c.reason}) << c.button;
    }
    // Another widget's right double click is none of the icon's business.
    clicks.clear();
    QWidget other;
    QMouseEvent elsewhere(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&other, &elsewhere);
    EXPECT_TRUE(clicks.isEmpty());
}
