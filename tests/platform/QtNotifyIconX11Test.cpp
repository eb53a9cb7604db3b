// Runs against a real X server with a panel (see scripts/with_x11.sh).
#include "platform/linux/QtNotifyIcon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>
#include <QWidget>


namespace {
struct RecordingWindow final : TrayWindow {
    long OnTrayCallback(quint32, quint32, quint32 lParam) override
    {
        messages << lParam;
        return 1;
    }
    void SendCommand(int) override {}
    void SetForegroundWindow() override {}
    QList<quint32> messages;
};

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
    RecordingWindow window;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    NotifyIconData data;
    data.uID = 133;
    data.hIcon = QIcon(pixmap);
    data.hWnd = &window;
    data.uCallbackMessage = WM_USER;
    data.szTip = QStringLiteral("Tidewell");
    data.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    ASSERT_TRUE(tray.ShellNotifyIcon(NIM_ADD, data));
    QWidget* icon = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((icon = EmbeddedIcon()) != nullptr, 20000);

    const struct {
        Qt::MouseButton button;
        quint32 message;
    } cases[] = {{Qt::RightButton, WM_RBUTTONUP}, {Qt::LeftButton, WM_LBUTTONDBLCLK}};
    for (const auto& c : cases) {
        window.messages.clear();
        const QPoint local = icon->rect().center();
        QMouseEvent twice(QEvent::MouseButtonDblClick, local, icon->mapToGlobal(local), c.button, c.button,
                          Qt::NoModifier);
        QApplication::sendEvent(icon, &twice);
        EXPECT_EQ(window.messages, QList<quint32>{c.message}) << c.button;
    }
    // Another widget's right double click is none of the icon's business.
    window.messages.clear();
    QWidget other;
    QMouseEvent elsewhere(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&other, &elsewhere);
    EXPECT_TRUE(window.messages.isEmpty());
}
