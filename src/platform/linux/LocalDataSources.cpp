/*
 * Keeps a table of data source names: ConfigDataSource adds an entry from an attribute list, and
 * Resolve looks one up from a connect string. A name resolves only after it has been added.
 */
#include "LocalDataSources.h"

#include "app/StartupPaths.h"

#include <QStringList>

bool LocalDataSources::ConfigDataSource(int request, const QString& driver,
                                        const QByteArray& attributes)
{
    if (request != ODBC_ADD_DSN || driver != QLatin1String(kAccessDriver))
        return false;
    const auto list = ParseAttributeList(attributes);
    if (!list)
        return false;
    const QString dsn = list->value(QStringLiteral("DSN")).trimmed();
    const QString database = list->value(QStringLiteral("DBQ")).trimmed();
    if (dsn.isEmpty() || database.isEmpty())
        return false;
    // The upper-case key lets names match in any case; adding a name again replaces its target.
    m_sources.insert(dsn.toUpper(), {QStringLiteral("QSQLITE"), database});
    return true;
}

std::optional<DataSourceTarget> LocalDataSources::Resolve(const QString& connect) const
{
    // "ODBC;DSN=name[;KEY=value...]"
    const QStringList parts = connect.split(QLatin1Char(';'));
    if (parts.isEmpty() || parts.first().trimmed().compare(QLatin1String("ODBC"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    for (const QString& part : parts.mid(1)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        // Blanks and case don't matter: "odbc; dsn = Books" looks up "BOOKS". The first DSN part
        // decides, so an unknown name ends the search even if another follows.
        if (eq > 0 && part.left(eq).trimmed().compare(QLatin1String("DSN"), Qt::CaseInsensitive) == 0) {
            const auto it = m_sources.constFind(part.mid(eq + 1).trimmed().toUpper());
            if (it != m_sources.constEnd())
                return *it;
            return std::nullopt;
        }
    }
    return std::nullopt;
}
