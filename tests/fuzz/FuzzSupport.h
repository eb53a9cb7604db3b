#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>

#include <cstdint>
#include <cstdlib>
#include <cstdio>

// What every harness shares: an application object (Qt's plug-ins, such as the SQLite driver,
// are found through it), one fixed clock and zone so that a finding replays alike anywhere,
// and a check that stops the run with the input saved.
inline void StartFuzzing(int* argc, char*** argv)
{
    qputenv("TZ", "Europe/Berlin");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QCoreApplication app(*argc, *argv);
}

inline QDateTime FuzzNow()
{
    return QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53), QTimeZone("Europe/Berlin"));
}

inline QByteArray FuzzBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A property every input must keep; a broken one is a finding like a crash.
#define FUZZ_CHECK(condition)                                                           \
    do {                                                                                \
        if (!(condition)) {                                                             \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                               \
        }                                                                               \
    } while (false)
