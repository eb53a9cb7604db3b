#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// What tells one state of a file from another without reading it: which file stands at the
// path (device and inode), its size and its modification and change times. One stat.
struct FileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file at `path`; `exists` is false when nothing is there. None when the path
// cannot be examined (no permission, an I/O error): then nothing about the file is known.
std::optional<FileStamp> StampOf(const QString& path);

// The wall clock in the terms of the file times, in nanoseconds since 1970.
qint64 FileClockNowNs();

// A file modified this close to the moment it was looked at may be changed again within the
// same tick of the file system's clock (up to 2 s on FAT) and keep its stamp. What was read
// from it may be kept only once its stamp is older than that.
constexpr qint64 kFileClockTickNs = 2'000'000'000;
constexpr bool IsSettled(const FileStamp& stamp, qint64 lookedAtNs)
{
    return !stamp.exists || stamp.modifiedNs < lookedAtNs - kFileClockTickNs;
}
