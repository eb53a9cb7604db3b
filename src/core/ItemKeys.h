#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

// A day as the item table holds it: month, day and year without leading zeros, "3-5-2005".
QString DateKey(const QDate& date);

// The day of a DateKey; nullopt for any other text.
std::optional<QDate> ParseDateKey(const QString& text);

// A time of day as the item table holds it: "07:05".
QString TimeKey(const QTime& time);

// True for a text in TimeKey form (00:00 to 23:59, two digits each).
bool IsTimeKey(const QString& text);
