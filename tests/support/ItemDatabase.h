#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <ctime>

// A program folder for a calendar.dat, and a side connection of its own to look at the file
// directly.
class ItemDatabase {
public:
    ItemDatabase() = default;
    ~ItemDatabase()
    {
        if (QSqlDatabase::contains(m_side))
            QSqlDatabase::removeDatabase(m_side);
    }

    QString Path() const { return dir.filePath(QStringLiteral("calendar.dat")); }

    // Runs a statement on a connection of its own; returns one column of every row.
    QStringList Sql(const QString& statement, const QVariantList& values = {}, int column = 0)
    {
        if (!QSqlDatabase::contains(m_side)) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_side);
            db.setDatabaseName(Path());
            EXPECT_TRUE(db.open());
        }
        QSqlQuery query(QSqlDatabase::database(m_side));
        EXPECT_TRUE(query.prepare(statement)) << query.lastError().text().toStdString();
        for (const QVariant& v : values)
            query.addBindValue(v);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        QStringList result;
        while (query.next())
            result << query.value(column).toString();
        return result;
    }

    void CloseSide()
    {
        if (QSqlDatabase::contains(m_side)) {
            QSqlDatabase::database(m_side).close();
            QSqlDatabase::removeDatabase(m_side);
        }
    }

    // Appends a row the way another program might: any values, by position.
    void Insert(const QVariantList& seven)
    {
        Sql(QStringLiteral("INSERT INTO addtable VALUES (?, ?, ?, ?, ?, ?, ?)"), seven);
    }

    // Sets the file's modification time an hour back, as for a file last changed long ago.
    void Age() const
    {
        timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(Path()).constData(), times, 0), 0);
    }

    QTemporaryDir dir;

private:
    QString m_side = QStringLiteral("side-%1").arg(reinterpret_cast<quintptr>(this));
};
