// The reference for the start-up benchmark: about the least a Qt Widgets program with one
// frameless window and a tray icon can do. Tidewell's start-up time is compared with this.
#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWidget>

namespace {
constexpr int kWidth = 310;
constexpr int kHeight = 226;

QIcon GeneratedIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(1, 1, 14, 14, QColor(0x1f, 0x6f, 0xb2));
    painter.fillRect(4, 4, 8, 8, Qt::white);
    painter.end();
    return QIcon(pixmap);
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("BareQt"));
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x2e, 0x8b, 0x57));
    window.setPalette(palette);
    window.resize(kWidth, kHeight);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window.move(screen.right() + 1 - kWidth, screen.top());

    QSystemTrayIcon tray(GeneratedIcon());
    tray.setToolTip(QStringLiteral("BareQt"));
    tray.show();
    window.show();

    return app.exec();
}
