#include "SqlDriverPlugins.h"

#include "platform/HeapTrim.h"
#include "platform/PrivateLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QMutex>
#include <QPluginLoader>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlDriverPlugin>

#include <map>

namespace {
struct Plugin {
    QString file; // empty: not found as a file, and Qt's own loader serves the driver
    PrivateLibrary library;
    QPointer<QObject> instance; // the plug-in's factory object, while loaded
    int drivers = 0;            // live drivers made by it
};

// Connections may be made and removed on any thread.
QMutex s_mutex;
// By driver name. Never destroyed: a driver Qt still holds at exit keeps its code mapped.
std::map<QString, Plugin>& s_plugins = *new std::map<QString, Plugin>;

// The plug-in file that offers the driver, looked up as Qt's own loader does. Only its
// metadata is read, which also tells whether it was built for this Qt.
QString FindPluginFile(const QString& driverName)
{
    for (const QString& dir : QCoreApplication::libraryPaths()) {
        const QDir drivers(dir + QStringLiteral("/sqldrivers"));
        for (const QFileInfo& file : drivers.entryInfoList(QDir::Files)) {
            if (!QLibrary::isLibrary(file.fileName()))
                continue;
            const QJsonObject meta = QPluginLoader(file.absoluteFilePath()).metaData();
            if (meta.value(QLatin1String("IID")).toString() == QLatin1String(QSqlDriverFactoryInterface_iid)
                && meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray().contains(driverName))
                return file.absoluteFilePath();
        }
    }
    return {};
}

// Called with s_mutex held. True when a plug-in was unloaded.
bool UnloadUnused()
{
    bool unloaded = false;
    for (auto& [name, plugin] : s_plugins) {
        if (!plugin.library.IsLoaded() || plugin.drivers > 0)
            continue;
        // Qt's loader, should it hold the same plug-in, makes its factory object anew.
        delete plugin.instance.data();
        plugin.library.Unload();
        unloaded = true;
    }
    return unloaded;
}

// A driver from the plug-in, counted until it is destroyed; null when the plug-in cannot give one.
QSqlDriver* MakeDriver(const QString& driverName)
{
    QMutexLocker lock(&s_mutex);
    auto [it, fresh] = s_plugins.try_emplace(driverName);
    Plugin& plugin = it->second;
    if (fresh)
        plugin.file = FindPluginFile(driverName);
    if (plugin.file.isEmpty())
        return nullptr;
    if (!plugin.library.IsLoaded() && !plugin.library.Load(plugin.file))
        return nullptr;
    if (!plugin.instance) {
        using InstanceFunction = QObject* (*)();
        const auto instance = reinterpret_cast<InstanceFunction>(plugin.library.Symbol("qt_plugin_instance"));
        plugin.instance = instance ? instance() : nullptr;
    }
    auto* factory = qobject_cast<QSqlDriverPlugin*>(plugin.instance.data());
    QSqlDriver* driver = factory ? factory->create(driverName) : nullptr;
    if (!driver) {
        UnloadUnused();
        return nullptr;
    }
    ++plugin.drivers;
    QObject::connect(driver, &QObject::destroyed, [driverName] {
        QMutexLocker lock(&s_mutex);
        --s_plugins[driverName].drivers; // unloaded later: the driver's code is still running
    });
    return driver;
}
} // namespace

QSqlDatabase AddDatabaseOnDemand(const QString& driverName, const QString& connectionName)
{
    if (QSqlDriver* driver = MakeDriver(driverName))
        return QSqlDatabase::addDatabase(driver, connectionName);
    return QSqlDatabase::addDatabase(driverName, connectionName);
}

void RemoveDatabaseOnDemand(const QString& connectionName)
{
    QSqlDatabase::removeDatabase(connectionName);
    QMutexLocker lock(&s_mutex);
    if (UnloadUnused())
        ReturnFreeHeap(); // the engine's cache and state went with it
}
