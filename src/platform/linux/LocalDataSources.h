#pragma once

#include "platform/DataSources.h"

#include <QMap>

// Data sources registered for this process. The only driver known is the one the program
// names for its item file, which stands for the embedded SQLite engine.
class LocalDataSources final : public DataSources {
public:
    static constexpr char kAccessDriver[] = "Microsoft Access Driver (*.mdb)";

    bool ConfigDataSource(int request, const QString& driver, const QByteArray& attributes) override;
    std::optional<DataSourceTarget> Resolve(const QString& connect) const override;

private:
    QMap<QString, DataSourceTarget> m_sources; // by upper-cased DSN
};
