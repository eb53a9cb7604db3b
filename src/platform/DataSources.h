#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Where a data source leads: the Qt Sql driver and the database it opens.
struct DataSourceTarget {
    QString sqlDriver;
    QString databasePath;
};

// Named data sources, registered by driver name and attribute list and then reached by a
// connect string such as "ODBC;DSN=calendar".
class DataSources {
public:
    static constexpr int ODBC_ADD_DSN = 1;

    virtual ~DataSources() = default;

    // Adds the data source, or updates it when it exists. `attributes` is a NUL-separated
    // "KEY=value" list closed by an empty entry. False for an unknown driver or request, or
    // a malformed list.
    virtual bool ConfigDataSource(int request, const QString& driver, const QByteArray& attributes) = 0;

    virtual std::optional<DataSourceTarget> Resolve(const QString& connect) const = 0;
};
