#pragma once

#include <QSqlDatabase>
#include <QString>

// Named connections whose SQL driver plug-in is loaded for them and unloaded again once no
// connection made here needs it: the engine behind the driver is more than a megabyte of
// code and heap that a calendar waiting for its next reminder does not use between reads.
//
// A driver whose plug-in file cannot be found or loaded this way is taken from Qt's own
// plug-in loader, which keeps it for the program's life; only the memory differs.
QSqlDatabase AddDatabaseOnDemand(const QString& driverName, const QString& connectionName);
// Removes the connection and unloads the plug-ins that no driver made here uses any longer.
// Every query on the connection must be gone first: a query's result is the plug-in's code.
// (A copy of the connection still held loses its driver, as at any removal.)
void RemoveDatabaseOnDemand(const QString& connectionName);
