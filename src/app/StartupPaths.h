#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

// The folder of the running executable: its path up to, not including, the last separator.
QString ExecutableFolder(const QString& executablePath);

// The item database that the data source "calendar" stands for.
QString DatabasePath(const QString& executableFolder);

// The profile's file name: the executable's base name (directory and extension cut) + ".INI".
QString ProfileFileName(const QString& executablePath);

// Where the profile lives: $XDG_CONFIG_HOME, or ~/.config when that is unset or empty.
QString ProfileFilePath(const QString& executablePath, const QString& xdgConfigHome,
                        const QString& homeDir);

// The data-source attribute list: NUL-separated "KEY=value" entries, every entry after the
// first beginning with one blank, closed by an empty entry. Sized to fit any folder.
QByteArray BuildAttributeList(const QString& dsn, const QString& databasePath,
                              const QString& folder);

// Reads such a list back into keyword -> value (keywords trimmed and upper-cased).
// Empty when the list is malformed: not closed by an empty entry, an entry without "=",
// an empty keyword, or a keyword given twice.
std::optional<QMap<QString, QString>> ParseAttributeList(const QByteArray& list);
