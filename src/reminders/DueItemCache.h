#pragma once

#include "AlarmCheck.h"

#include "platform/FileStamp.h"

#include <QDate>

#include <optional>
#include <vector>

class CAddRst;
class DataSources;

// The items of one day, read through a record set and kept in memory, so that a check every
// 20 seconds costs one stat of the item file while nothing has changed: no query and no
// lock. The file is read again when the day moves, when the file may have changed (another
// file at the path, another size or another modification or change time), when a record
// set of this program has changed any item file, and while what was read cannot be trusted
// yet: the file was modified in the same moment it was read, or it is in write-ahead-log
// mode, where other programs' changes do not touch the file itself.
class DueItemCache {
public:
    // `records` is used for the reads and left open on the day it read.
    DueItemCache(const DataSources& dataSources, CAddRst& records);

    // Every item of the day, in the store's order. A store failure throws StoreError and
    // keeps nothing.
    const std::vector<DueItem>& ItemsOf(const QDate& day);
    // Forgets what was read.
    void Invalidate();

    // Whether ItemsOf(day) would answer from memory as long as the file keeps its stamp:
    // then Items(), Path() and Stamp() tell what was read, from where, at which state.
    bool Holds(const QDate& day) const;
    const std::vector<DueItem>& Items() const { return m_items; }
    const QString& Path() const { return m_path; }
    FileStamp Stamp() const { return m_stamp.value_or(FileStamp{}); }
    quint64 StoreChanges() const { return m_changes; }

    // How often the file was actually read.
    int FileReads() const { return m_fileReads; }

private:
    bool StillValidFor(const QDate& day, const std::optional<FileStamp>& stamp) const;
    void Read(const QDate& day);

    const DataSources& m_dataSources;
    CAddRst& m_records;
    std::optional<QDate> m_day; // none: nothing kept
    QString m_path;
    std::optional<FileStamp> m_stamp;
    quint64 m_changes = 0;      // the record sets' change count at the read
    bool m_trusted = false;     // may be kept while the stamp and the count stay
    std::vector<DueItem> m_items;
    int m_fileReads = 0;
};

// Every item of the day, in the store's order, read through `records` (left open on that
// day). A store failure throws StoreError.
std::vector<DueItem> ReadDayItems(CAddRst& records, const QDate& day);
