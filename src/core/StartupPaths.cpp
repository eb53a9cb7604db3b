#include "StartupPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStringList>

namespace {
qsizetype LastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

const QString kSkinFile = QStringLiteral("Image.bmp");
const QString kHelpFile = QStringLiteral("help.html");

// The XDG base directories take absolute paths only; anything else is ignored.
bool IsAbsolute(const QString& path) { return path.startsWith(QLatin1Char('/')); }

QStringList DataDirs(const QString& xdgDataDirs)
{
    QStringList dirs;
    for (const QString& dir : xdgDataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (IsAbsolute(dir))
            dirs << QDir::cleanPath(dir);
    if (xdgDataDirs.isEmpty())
        dirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    return dirs;
}

QString DataHome(const QString& xdgDataHome, const QString& homeDir)
{
    return IsAbsolute(xdgDataHome) ? QDir::cleanPath(xdgDataHome)
                                   : homeDir + QStringLiteral("/.local/share");
}
} // namespace

QString ExecutableFolder(const QString& executablePath)
{
    const qsizetype cut = LastSeparator(executablePath);
    return cut < 0 ? QString() : executablePath.left(cut);
}

QString DatabasePath(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("/calendar.dat");
}

RunPaths ChooseRunPaths(const RunEnvironment& env,
                        const std::function<bool(const QString&)>& exists)
{
    const QString& program = env.executableFolder;
    // An installed tree (bin/ beside share/tidewell/) keeps the items out of bin/ also where
    // the user may write there: a prefix in the home folder, or root under /usr.
    const QString ownShare = QDir::cleanPath(program + QStringLiteral("/../share/tidewell"));
    const bool installedTree = exists(ownShare + QLatin1Char('/') + kSkinFile)
        && !exists(program + QLatin1Char('/') + kSkinFile);
    if (env.executableFolderWritable && !installedTree)
        return {program, program, false};

    // The program's own folder first: a portable copy on a read-only medium keeps its skin.
    QStringList candidates{program};
    for (const QString& dir : DataDirs(env.xdgDataDirs))
        candidates << dir + QStringLiteral("/tidewell");
    candidates << ownShare;
    const auto firstWith = [&](const QString& file) {
        for (const QString& dir : candidates)
            if (exists(dir + QLatin1Char('/') + file))
                return dir;
        return QString();
    };
    // The skin decides, as nothing shows without it; a folder with only the help is the next
    // best. With neither anywhere, the program folder, as in a portable copy.
    QString resources = firstWith(kSkinFile);
    if (resources.isEmpty())
        resources = firstWith(kHelpFile);
    if (resources.isEmpty())
        resources = program;
    return {resources, DataHome(env.xdgDataHome, env.homeDir) + QStringLiteral("/Tidewell"), true};
}

RunPaths LocateRunPaths(const QString& executableFolder)
{
    const RunEnvironment env{executableFolder, QFileInfo(executableFolder).isWritable(),
                             qEnvironmentVariable("XDG_DATA_DIRS"),
                             qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath()};
    return ChooseRunPaths(env, [](const QString& path) { return QFileInfo(path).isFile(); });
}

QString ProfileFileName(const QString& executablePath)
{
    QString name = executablePath.mid(
        std::max(LastSeparator(executablePath), executablePath.lastIndexOf(QLatin1Char(':'))) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    return name + QStringLiteral(".INI");
}

QString ConfigHome(const QString& xdgConfigHome, const QString& homeDir)
{
    return xdgConfigHome.isEmpty() ? homeDir + QStringLiteral("/.config") : xdgConfigHome;
}

QString ProfileFilePath(const QString& executablePath, const QString& xdgConfigHome,
                        const QString& homeDir)
{
    return ConfigHome(xdgConfigHome, homeDir) + QLatin1Char('/') + ProfileFileName(executablePath);
}
