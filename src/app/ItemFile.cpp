#include "ItemFile.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Makes a folder and any missing parent readable by its owner only, as the XDG base
// directories ask of folders a program makes there.
bool MakePrivateFolder(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    const QString parent = info.path();
    if (parent != path && !MakePrivateFolder(parent))
        return false;
    return QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
        || QFileInfo(path).isDir();
}
} // namespace

QString PrepareItemFile(const RunPaths& paths)
{
    if (paths.installed)
        MakePrivateFolder(paths.dataFolder);
    return DatabasePath(paths.dataFolder);
}
