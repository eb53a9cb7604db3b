/*
 * Provides the iCalendar module: one handed to UseLinkedICalModule wins, otherwise a shared
 * library is looked for at two paths and kept once it fits. Loading happens at the first call that
 * needs it, and is tried again at later calls for as long as none has loaded.
 */
#include "ICalModuleLoader.h"

#include "ICalModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {
const QString kModuleName = QStringLiteral("tidewell-ical");

const ICalModule* s_linked = nullptr;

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
    s_linked = module;
}

const ICalModule* LoadICalModule(QString& why)
{
    if (s_linked)
        return s_linked;
    static const ICalModule* loaded = nullptr;
    if (loaded)
        return loaded;
    QStringList failures;
    for (const QString& path : Candidates()) {
        // The end of a QLibrary object does not unload its library, so the pointer kept in
        // `loaded` outlives this loop.
        QLibrary library(path);
        const auto entry = reinterpret_cast<const ICalModule* (*)()>(library.resolve("TidewellICalModule"));
        if (!entry) {
            failures << library.errorString();
            continue;
        }
        const ICalModule* module = entry();
        // A null module ends up here too, with the same message.
        if (!module || module->version != ICalModule::kVersion) {
            failures << QStringLiteral("%1 is of another version").arg(library.fileName());
            library.unload();
            continue;
        }
        loaded = module; // the library stays loaded for the program's life
        return loaded;
    }
    why = QStringLiteral("its iCalendar module could not be loaded (%1)").arg(failures.join(QStringLiteral("; ")));
    return nullptr;
}
