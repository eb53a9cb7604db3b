// "Snooze" on a reminder, as the popup's answer does it, for the scenarios against real
// servers that drive the program through its item file and --sync.
// snooze_here <calendar.dat> <title> <minutes>: the first item of that title is snoozed now.
#include "core/AlarmCheck.h"
#include "store/CAddRst.h"
#include "store/ItemRetire.h"
#include "store/StoreError.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: snooze_here <calendar.dat> <title> <minutes>\n");
        return 2;
    }
    try {
        CAddRst store(args[1]);
        for (const Item& item : store.AllItems())
            if (item.title == args[2]) {
                const QDateTime now = QDateTime::currentDateTime();
                return SnoozeItem(store, item, now, SnoozeUntil(now, args[3].toInt())) ? 0 : 1;
            }
        std::fprintf(stderr, "no item titled %s\n", qPrintable(args[2]));
    } catch (const StoreError& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return 1;
}
