/*
 * Takes a file's identity, size and times from a single stat call, and reads the system clock on
 * the same scale, nanoseconds since the epoch.
 */
#include "platform/FileStamp.h"

#include <QFile>

#include <cerrno>
#include <ctime>

#include <sys/stat.h>

std::optional<FileStamp> StampOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        // A path that leads to no file is an answer too, the default stamp; after any other error
        // nothing is known, so nothing is returned.
        if (errno == ENOENT || errno == ENOTDIR)
            return FileStamp{};
        return std::nullopt;
    }
    return FileStamp{true,
                     static_cast<quint64>(info.st_dev),
                     static_cast<quint64>(info.st_ino),
                     static_cast<qint64>(info.st_size),
                     info.st_mtim.tv_sec * 1'000'000'000LL + info.st_mtim.tv_nsec,
                     info.st_ctim.tv_sec * 1'000'000'000LL + info.st_ctim.tv_nsec};
}

qint64 FileClockNowNs()
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}
