#pragma once

#include "Item.h"
#include "core/RepeatRule.h"
#include "StoreError.h"

#include <QString>

#include <QVariantList>

#include <memory>
#include <optional>
#include <vector>

// A record set over the item table "addtable" of the item file: seven columns in a fixed order (date, time, title, matter, wave, delbool, prepare).
//
// Each object has its own connection, made at its first Open and held until it is
// destroyed, an Open fails, or another file stands at the path. An open record set is a snapshot: it shows the rows
// as they were at Open.
// Every append, change and delete is committed before the call returns, unless a
// transaction holds it. Failures throw StoreError,
// telling what was tried on which file and what follows ("The item was not stored.").
class CAddRst {
public:
    explicit CAddRst(QString path);
    const QString& Path() const { return m_path; }
    ~CAddRst();
    CAddRst(const CAddRst&) = delete;
    CAddRst& operator=(const CAddRst&) = delete;

    // The whole table (used to append), or with a DateKey the items of that day.
    void Open(const std::optional<QString>& dayKey = std::nullopt);
    // The items that have a repeat rule, of every day.
    void OpenRepeating();
    bool IsEOF() const;
    // True while open on the items of that day.
    bool IsOpenOn(const QString& dayKey) const { return m_open && m_dayKey == dayKey; }
    void MoveFirst();
    void MoveNext();
    void AddNew();
    // Starts a change of the current row: the fields set after it replace the row's at Update.
    void Edit();
    // Appends the row being added, or writes the changed fields of the row being edited.
    void Update();
    // Removes the current row, and only it, from the table.
    void Delete();
    // A mark of the current row, and a return to a marked row of the snapshot (at the end
    // when that row is no longer there).
    using Bookmark = qint64;
    Bookmark GetBookmark() const;
    void SetBookmark(Bookmark bookmark);
    // Ends the set; the connection stays for the next Open, which makes a new one when
    // another file has been put at the path since.
    void Close();

    // Groups appends and changes into one commit: all of them land, or none (Rollback, or
    // a failure before CommitTrans).
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    // Runs `work` in one transaction: committed when it returns, rolled back when it throws.
    template <typename Work>
    void InTransaction(Work&& work);

    // Set operations, each one statement on the set's connection, beside any open snapshot.
    // Items come with their texts whole and their row ids.
    // Every item of the day, in the table's order.
    std::vector<Item> ItemsOn(const QDate& day);
    // The items of the day whose time text sorts between `from` and `to` (TimeKeys, both
    // included), in the table's order: what a check needs, without reading the rest of the day.
    std::vector<Item> ItemsOn(const QDate& day, const QString& from, const QString& to);
    // Every item with a repeat rule, of any day.
    std::vector<Item> RepeatingItems();
    // Every item, in the table's order.
    std::vector<Item> AllItems();
    // Appends the item (committed at once unless a transaction holds it); its row id.
    qint64 Append(const Item& item);
    // Removes the item's row, or with `next` moves it to that date (and time) and rule; only while the
    // row still holds the item as it was read. False when it does not: another program
    // removed or changed it, or put another file in place, and it is left to that program.
    bool Retire(const Item& item, const std::optional<Occurrence>& next = std::nullopt);
    // Writes `changed` over the item's row, which keeps its row id (so a synced item stays
    // its event's, and the sync sends the change onto that event); only while the row still
    // holds the item as it was read: false when it does not.
    bool Change(const Item& item, const Item& changed);

    // Opens another SQLite file (made when missing) beside the item table under `schema`, on
    // this connection and on every later one: a transaction then commits changes to both files
    // together, or to neither. `schema` is the caller's own name, never outside input.
    void Attach(const QString& path, const QString& schema);
    // Runs one statement on the connection, for an attached file's tables; the rows it gives.
    // Failures throw StoreError naming the attached file.
    std::vector<QVariantList> Run(const QString& sql, const QVariantList& values = {});

    // The fields of the current row (or of the row being added); texts at most 255 UTF-8
    // bytes when read, null reads as empty.
    QString m_date;
    QString m_time;
    QString m_title;
    QString m_matter;
    QString m_wave;
    bool m_delbool = false;
    QString m_prepare;

private:
    struct Row;
    class Connection;

    void OpenRows(const std::optional<QString>& dayKey, bool repeatingOnly);
    // Whether a file stands at the path (or none is set, which Connect reports); drops a
    // connection to a file that is no longer there.
    bool FileThere();
    std::vector<Item> Select(const StoreStep& action, const QString& where, const QVariantList& values);
    Connection& Connect();
    StoreStep ReadAction() const;
    // Reads the next rows of the snapshot after the given row id.
    void LoadPage(std::optional<qint64> afterRowId); // nullopt: from the first row
    void LoadCurrent();
    void UpdateEdited();

    QString m_path; // the item file
    std::vector<std::pair<QString, QString>> m_attached; // path and schema
    std::unique_ptr<Connection> m_connection;
    // The snapshot is the rows up to the highest row id at Open, read a page at a time so
    // that opening the whole table to append costs nothing.
    std::optional<QString> m_dayKey;
    bool m_repeatingOnly = false;
    qint64 m_lastRowId = 0;
    std::vector<Row> m_rows; // the current page
    bool m_firstPage = true;
    bool m_lastPage = true;
    size_t m_current = 0;
    bool m_open = false;
    bool m_adding = false;
    bool m_editing = false;
    bool m_inTransaction = false; // the connection holds a transaction: it must stay
};

template <typename Work>
void CAddRst::InTransaction(Work&& work)
{
    BeginTrans();
    try {
        work();
        Close();
        CommitTrans();
    } catch (...) {
        try {
            Rollback();
        } catch (...) {
            // The connection is gone, and the transaction with it.
        }
        throw;
    }
}
