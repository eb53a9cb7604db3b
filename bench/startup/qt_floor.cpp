// The floor of an idle check on Qt's own event loop: a QApplication on xcb with a single-shot
// 20-second QTimer set again at every timeout, and in the timeout only what a check that finds
// nothing changed must do (the local time, a stat of the profile and of the item file). Its CPU
// and its wake-ups per period are what Tidewell's idle periods are compared with.
//
// Usage: bench_qt_floor <profile> <item-file>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QTimer>

#include <sys/stat.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QByteArray profile = QFile::encodeName(QString::fromLocal8Bit(argv[1]));
    const QByteArray items = QFile::encodeName(QString::fromLocal8Bit(argv[2]));
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        [[maybe_unused]] const QDateTime now = QDateTime::currentDateTime();
        struct stat info {};
        ::stat(profile.constData(), &info);
        ::stat(items.constData(), &info);
        timer.start(20000);
    });
    timer.start(20000);
    return app.exec();
}
