#pragma once

#include <QString>

#include <functional>

// The folder of the running executable: its path up to, not including, the last separator.
QString ExecutableFolder(const QString& executablePath);

// The item file in the given data folder.
QString DatabasePath(const QString& dataFolder);

// What decides where the program's files are: the executable's folder, whether the user may
// write to it, and the XDG variables (as read, empty when unset).
struct RunEnvironment {
    QString executableFolder;
    bool executableFolderWritable = false;
    QString xdgDataDirs;
    QString xdgDataHome;
    QString homeDir;
};

// Where the program finds its skin and help, and where it keeps its items.
struct RunPaths {
    QString resourceFolder; // Image.bmp (when the current directory has none) and the help
    QString dataFolder;     // holds calendar.dat
    bool installed = false; // the data folder is the user's own, made on first use
};

// Portable layout: a writable program folder keeps everything. Installed (a folder the user
// cannot write, or a standard tree with share/tidewell beside bin/): the skin and help come
// from the first of the program folder, each $XDG_DATA_DIRS/tidewell and the tree's own
// share/tidewell that has them; the items live in $XDG_DATA_HOME/Tidewell. `exists` tells
// whether a file is there.
RunPaths ChooseRunPaths(const RunEnvironment& env,
                        const std::function<bool(const QString&)>& exists);

// The same decision over the real environment and file system.
RunPaths LocateRunPaths(const QString& executableFolder);

// The profile's file name: the executable's base name (directory and extension cut) + ".INI".
QString ProfileFileName(const QString& executablePath);

// The user's configuration folder: $XDG_CONFIG_HOME, or ~/.config when that is unset or empty.
QString ConfigHome(const QString& xdgConfigHome, const QString& homeDir);

// Where the profile lives: in ConfigHome().
QString ProfileFilePath(const QString& executablePath, const QString& xdgConfigHome,
                        const QString& homeDir);

