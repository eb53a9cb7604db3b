#pragma once

#include <QSqlDatabase>

#include <memory>

// The item file and the sync state may come from another program or another machine, so
// their schema is not to be trusted: a connection to them is opened as SQLite advises for
// files from elsewhere. Triggers never fire (the program sets none, and one from elsewhere
// could change or hang every write), functions of the schema are held to the harmless ones,
// the schema itself cannot be written through the connection, a text or blob is at most
// kMaxValueBytes, and each statement stops after kStatementSteps steps of SQLite's machine,
// failing with "interrupted".
constexpr int kMaxValueBytes = 1024 * 1024;
constexpr long long kStatementSteps = 100'000'000;

class DefensiveConnection {
public:
    // Sets the connection up; throws StoreError when its SQLite handle cannot be had.
    // It must outlive the connection, which calls back into it.
    explicit DefensiveConnection(const QSqlDatabase& db);
    ~DefensiveConnection();
    DefensiveConnection(const DefensiveConnection&) = delete;
    DefensiveConnection& operator=(const DefensiveConnection&) = delete;

    // Gives the next statement its full budget of steps.
    void NextStatement();

private:
    struct Budget;
    std::unique_ptr<Budget> m_budget;
};
