/*
 * Limits a SQLite connection through its raw handle: the constructor sets options and the value
 * size, then installs a progress handler that counts down a Budget. NextStatement refills that
 * count, and the handler keeps a raw pointer to the Budget.
 */
#include "Defensive.h"

#include "StoreError.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace {
// SQLite calls the budget's check after every so many steps.
constexpr int kStepsPerCheck = 10000;
} // namespace

struct DefensiveConnection::Budget {
    long long checksLeft = 0;

    static int Check(void* self)
    {
        auto* budget = static_cast<Budget*>(self);
        // With 100,000,000 steps per statement and a check every 10,000, the count starts at
        // 10,000: that many checks pass and the next one interrupts.
        return --budget->checksLeft < 0 ? 1 : 0; // non-zero interrupts the statement
    }
};

DefensiveConnection::DefensiveConnection(const QSqlDatabase& db) : m_budget(std::make_unique<Budget>())
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0 || !*static_cast<sqlite3* const*>(handle.data()))
        throw StoreError(StoreCause::NoHandle);
    sqlite3* h = *static_cast<sqlite3* const*>(handle.data());
    for (const int option : {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_TRUSTED_SCHEMA})
        sqlite3_db_config(h, option, 0, nullptr);
    sqlite3_db_config(h, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_limit(h, SQLITE_LIMIT_LENGTH, kMaxValueBytes);
    // checksLeft starts at 0, so without this fill the first check would interrupt.
    NextStatement();
    sqlite3_progress_handler(h, kStepsPerCheck, &Budget::Check, m_budget.get());
}

DefensiveConnection::~DefensiveConnection() = default;

void DefensiveConnection::NextStatement()
{
    m_budget->checksLeft = kStatementSteps / kStepsPerCheck;
}
