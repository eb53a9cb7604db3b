/* The floor of one idle check: wait for the check's period, read the local time (glibc looks
 * at /etc/localtime for that), look at the profile and at the item file (one stat each), wait
 * again: the four system calls of a check that finds nothing changed, without an event loop.
 * Printed for the record only: a Qt program cannot wait this cheaply (see qt_floor.cpp).
 *
 * Usage: floor_loop <profile> <item-file> [period-ms=20000]
 * Runs until killed. Built by startup_bench.sh with the system's C compiler. */
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

int main(int argc, char* argv[])
{
    if (argc < 3)
        return 2;
    const int period = argc > 3 ? atoi(argv[3]) : 20000;
    for (;;) {
        struct stat info;
        struct tm local;
        poll(NULL, 0, period);
        tzset();
        const time_t now = time(NULL);
        localtime_r(&now, &local);
        stat(argv[1], &info);
        stat(argv[2], &info);
    }
}
