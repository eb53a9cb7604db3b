#include "ICalModuleLoader.h"

#include "ICalModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QMutex>

namespace {
const QString kModuleName = QStringLiteral("libtidewell-ical.so");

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

const ICalModule* LoadICalModule(QStringList& failures)
{
    const QMutexLocker lock(&s_mutex);
    if (s_linked)
        return s_linked;
    if (s_loaded)
        return s_loaded;
    failures.clear();
    for (const QString& path : Candidates()) {
        // Qt's own plug-in loader: it checks the build and the interface's version, and keeps
        // the library loaded for the program's life.
        QPluginLoader loader(path);
        const ICalModule* module = qobject_cast<ICalModule*>(loader.instance());
        if (!module) {
            failures << path << (loader.isLoaded() ? QString() : loader.errorString());
            continue;
        }
        s_loaded = module;
        return s_loaded;
    }
    return nullptr;
}
