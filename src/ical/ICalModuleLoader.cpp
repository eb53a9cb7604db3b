#include "ICalModuleLoader.h"

#include "ICalModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMutex>

namespace {
const QString kModuleName = QStringLiteral("tidewell-ical");

// An import may run on a worker thread while the calendar exports on its own: the first
// load is made once, under this lock.
QMutex s_mutex;
const ICalModule* s_linked = nullptr;
const ICalModule* s_loaded = nullptr;

// Tried in turn; the first that loads wins.
QStringList Candidates()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(kModuleName),
            QDir::cleanPath(programDir.filePath(QStringLiteral(TIDEWELL_MODULE_DIR_FROM_BIN "/") + kModuleName))};
}
} // namespace

void UseLinkedICalModule(const ICalModule* module)
{
    const QMutexLocker lock(&s_mutex);
    s_linked = module;
}

const ICalModule* LoadICalModule(QString& why)
{
    const QMutexLocker lock(&s_mutex);
    if (s_linked)
        return s_linked;
    if (s_loaded)
        return s_loaded;
    QStringList failures;
    for (const QString& path : Candidates()) {
        QLibrary library(path);
        const auto entry = reinterpret_cast<const ICalModule* (*)()>(library.resolve("TidewellICalModule"));
        if (!entry) {
            failures << library.errorString();
            continue;
        }
        const ICalModule* module = entry();
        if (!module || module->version != ICalModule::kVersion) {
            failures << QStringLiteral("%1 is of another version").arg(library.fileName());
            library.unload();
            continue;
        }
        s_loaded = module; // the library stays loaded for the program's life
        return s_loaded;
    }
    why = QStringLiteral("its iCalendar module could not be loaded (%1)").arg(failures.join(QStringLiteral("; ")));
    return nullptr;
}
