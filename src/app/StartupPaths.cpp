/*
 * Derives the program's folder, item file and profile path from strings alone, without touching
 * the disk, and writes and reads the data-source attribute list. The path functions share one
 * search for the last separator, which accepts both slash and backslash. The list's writer and
 * reader must agree on its form: NUL after each entry, then one more NUL.
 */
#include "StartupPaths.h"

#include <QList>

namespace {
qsizetype LastSeparator(const QString& path)
{
    // A missing separator counts as -1, so the result is -1 only when neither kind occurs.
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}
} // namespace

QString ExecutableFolder(const QString& executablePath)
{
    const qsizetype cut = LastSeparator(executablePath);
    return cut < 0 ? QString() : executablePath.left(cut);
}

QString DatabasePath(const QString& executableFolder)
{
    return executableFolder + QStringLiteral("/calendar.dat");
}

QString ProfileFileName(const QString& executablePath)
{
    // A colon ends the folder part too: "C:app.exe" gives "app.INI". With no separator at all, -1
    // + 1 starts at 0 and keeps the whole name.
    QString name = executablePath.mid(
        std::max(LastSeparator(executablePath), executablePath.lastIndexOf(QLatin1Char(':'))) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot in first place is part of the name, so ".app" keeps it and becomes ".app.INI".
    if (dot > 0)
        name.truncate(dot);
    return name + QStringLiteral(".INI");
}

QString ProfileFilePath(const QString& executablePath, const QString& xdgConfigHome,
                        const QString& homeDir)
{
    const QString dir = xdgConfigHome.isEmpty() ? homeDir + QStringLiteral("/.config")
                                                : xdgConfigHome;
    return dir + QLatin1Char('/') + ProfileFileName(executablePath);
}

QByteArray BuildAttributeList(const QString& dsn, const QString& databasePath,
                              const QString& folder)
{
    // Entries are joined with NUL rather than formatted and then split at "?", so that a
    // "?" in a folder name (legal here) stays part of the path.
    const QList<QString> entries{
        QStringLiteral("DSN=") + dsn,
        QStringLiteral(" DESCRIPTION=TOC support source"),
        QStringLiteral(" DBQ=") + databasePath,
        QStringLiteral(" FIL=MicrosoftAccess"),
        QStringLiteral(" DEFAULTDIR=") + folder,
    };
    QByteArray list;
    for (const QString& entry : entries) {
        list += entry.toUtf8();
        list += '\0';
    }
    // With the last entry's own NUL this makes two in a row, which is how the reader knows the
    // end.
    list += '\0'; // the empty entry that ends the list
    return list;
}

std::optional<QMap<QString, QString>> ParseAttributeList(const QByteArray& list)
{
    QMap<QString, QString> attributes;
    qsizetype pos = 0;
    while (true) {
        const qsizetype end = list.indexOf('\0', pos);
        if (end < 0)
            return std::nullopt; // ran off the end without the closing empty entry
        // An empty entry closes the list, and bytes after it are not read. A list of one NUL gives
        // an empty map, but a list of no bytes is malformed.
        if (end == pos)
            return attributes;
        const QString entry = QString::fromUtf8(list.mid(pos, end - pos));
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        const QString key = entry.left(eq).trimmed().toUpper();
        // Trimming has removed the blank before later keywords, so "DSN" and " dsn" count as the
        // same key given twice.
        if (eq < 0 || key.isEmpty() || attributes.contains(key))
            return std::nullopt;
        // Split at the first "=" only, and the value is not trimmed: " DBQ=/a=b" gives DBQ with
        // "/a=b".
        attributes.insert(key, entry.mid(eq + 1));
        pos = end + 1;
    }
}
