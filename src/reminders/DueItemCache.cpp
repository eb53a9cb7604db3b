#include "DueItemCache.h"

#include "CAddRst.h"
#include "ItemKeys.h"

#include "platform/DataSources.h"

DueItemCache::DueItemCache(const DataSources& dataSources, CAddRst& records)
    : m_dataSources(dataSources), m_records(records)
{
}

const std::vector<DueItem>& DueItemCache::ItemsOf(const QDate& day)
{
    const auto target = m_dataSources.Resolve(QLatin1String(CAddRst::kConnect));
    // Without a data source the record set tells the failure; nothing is known to compare.
    const std::optional<FileStamp> stamp =
        target ? StampOf(target->databasePath) : std::optional<FileStamp>();
    if (StillValidFor(day, stamp))
        return m_items;

    // A connection stays with the file it opened: one put in its place needs a new one.
    if (m_stamp && m_stamp->exists && stamp
        && (stamp->device != m_stamp->device || stamp->inode != m_stamp->inode))
        m_records.Disconnect();
    Invalidate();
    const qint64 lookedAtNs = FileClockNowNs();
    const quint64 changes = CAddRst::Changes();
    Read(day); // the stamp was taken first: a change during the read shows at the next look
    m_day = day;
    m_path = target ? target->databasePath : QString();
    m_stamp = stamp;
    m_changes = changes;
    // In write-ahead-log mode another program's change goes to the log beside the file.
    const bool logMode = target && stamp && stamp->exists
        && StampOf(target->databasePath + QStringLiteral("-wal")).value_or(FileStamp{}).exists;
    m_trusted = stamp && !logMode && IsSettled(*stamp, lookedAtNs);
    return m_items;
}

bool DueItemCache::StillValidFor(const QDate& day, const std::optional<FileStamp>& stamp) const
{
    return Holds(day) && stamp && m_stamp == stamp;
}

bool DueItemCache::Holds(const QDate& day) const
{
    return m_trusted && m_day == day && m_changes == CAddRst::Changes();
}

void DueItemCache::Read(const QDate& day)
{
    ++m_fileReads;
    m_items = ReadDayItems(m_records, day);
}

void DueItemCache::Invalidate()
{
    m_day.reset();
    m_path.clear();
    m_stamp.reset();
    m_trusted = false;
    m_items.clear();
}

std::vector<DueItem> ReadDayItems(CAddRst& records, const QDate& day)
{
    std::vector<DueItem> items;
    records.Open(DateKey(day));
    if (!records.IsEOF())
        records.MoveFirst();
    for (; !records.IsEOF(); records.MoveNext())
        items.push_back({day, records.m_time, records.m_title, records.m_matter, records.m_wave,
                         records.GetBookmark(), records.m_prepare});
    return items;
}
