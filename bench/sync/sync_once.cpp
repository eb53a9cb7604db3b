// One sync of an item file with a calendar, timed inside the process (without the program's
// start), as the running calendar does it every five minutes.
// Usage: sync_once <item file> <calendar URL> [user] ; the password, if any, on standard input.
#include "ical/ICalModule.h"
#include "settings/SyncText.h"
#include "sync/SyncSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: sync_once <item file> <calendar URL> [user]\n", stderr);
        return 2;
    }
    SyncSettings settings;
    settings.enabled = true;
    settings.calendarUrl = QUrl(QString::fromLocal8Bit(argv[2]));
    QString password;
    if (argc > 3) {
        settings.user = QString::fromLocal8Bit(argv[3]);
        password = QTextStream(stdin).readLine();
    }
    const ICalMapping ical;
    QElapsedTimer timer;
    timer.start();
    const SyncReport report =
        SyncAccount(settings, password, QString::fromLocal8Bit(argv[1]), ical, QDateTime::currentDateTime());
    const qint64 ms = timer.elapsed();
    std::printf("%lld %lld %lld %s\n", static_cast<long long>(ms), static_cast<long long>(report.bytesSent),
                static_cast<long long>(report.bytesReceived), qPrintable(SyncSummaryText(report)));
    return report.Ok() ? 0 : 1;
}
