/*
 * Covers the path and text helpers used at startup: the folder, database and profile names derived
 * from the executable path, the NUL-separated attribute list, and the cutting of text to a byte
 * limit. The list is checked both as raw bytes and by feeding what BuildAttributeList makes to
 * ParseAttributeList. Paths in both slash and backslash form are used, whatever the system the
 * tests run on.
 */
#include "app/StartupPaths.h"
#include "app/Utf8Text.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {
// Stops at the first empty part. A list with only one NUL at its end splits the same way up to
// there, so this helper cannot tell whether the closing entry is present; the test checks the last
// bytes for that.
QStringList Entries(const QByteArray& list)
{
    // Everything up to the closing empty entry.
    QStringList entries;
    for (const QByteArray& part : list.split('\0')) {
        if (part.isEmpty())
            break;
        entries << QString::fromUtf8(part);
    }
    return entries;
}
} // namespace

TEST(StartupPaths, FolderAndDatabaseComeFromTheExecutablePath)
{
    EXPECT_EQ(ExecutableFolder(QStringLiteral("/opt/Prog/Cal/x")), QStringLiteral("/opt/Prog/Cal"));
    EXPECT_EQ(ExecutableFolder(QStringLiteral("C:\\Prog\\Cal\\x.exe")), QStringLiteral("C:\\Prog\\Cal"));
    EXPECT_EQ(DatabasePath(QStringLiteral("/opt/Prog/Cal")), QStringLiteral("/opt/Prog/Cal/calendar.dat"));
}

TEST(StartupPaths, ProfileIsNamedAfterTheExecutable)
{
    const struct {
        const char* exe;
        const char* name;
    } cases[] = {
        {"/usr/local/bin/Tidewell", "Tidewell.INI"},
        {"C:\\Prog\\Cal\\x.exe", "x.INI"},
        {"/home/u/my.apps/Tidewell", "Tidewell.INI"}, // a dot in a folder is not an extension
        {"/opt/tide.well.bin", "tide.well.INI"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfileFileName(QString::fromUtf8(c.exe)), QString::fromUtf8(c.name)) << c.exe;

    // The configuration folder wins when it is given. With an empty one the profile falls back to
    // .config under the home folder.
    EXPECT_EQ(ProfileFilePath(QStringLiteral("/x/Tidewell"), QStringLiteral("/cfg"), QStringLiteral("/home/u")),
              QStringLiteral("/cfg/Tidewell.INI"));
    EXPECT_EQ(ProfileFilePath(QStringLiteral("/x/Tidewell"), QString(), QStringLiteral("/home/u")),
              QStringLiteral("/home/u/.config/Tidewell.INI"));
}

TEST(AttributeList, HoldsTheFiveEntriesClosedByAnEmptyOne)
{
    const QByteArray list = BuildAttributeList(QStringLiteral("calendar"),
                                               QStringLiteral("/p/Cal/calendar.dat"),
                                               QStringLiteral("/p/Cal"));
    EXPECT_EQ(Entries(list), (QStringList{QStringLiteral("DSN=calendar"),
                                          QStringLiteral(" DESCRIPTION=TOC support source"),
                                          QStringLiteral(" DBQ=/p/Cal/calendar.dat"),
                                          QStringLiteral(" FIL=MicrosoftAccess"),
                                          QStringLiteral(" DEFAULTDIR=/p/Cal")}));
    // Six characters of path and two NULs make 8 bytes: one NUL ends the last entry, the other is
    // the empty entry that closes the list.
    EXPECT_TRUE(list.endsWith(QByteArray("/p/Cal\0\0", 8)));
}

TEST(AttributeList, FitsAnyFolderAndKeepsQuestionMarks)
{
    // One slash and 999 letters give a folder of 1000 characters, which must come back from the
    // parser uncut.
    const QString folder = QStringLiteral("/") + QString(999, QLatin1Char('d'));
    const QString weird = QStringLiteral("/tmp/what?/cal");
    for (const QString& f : {folder, weird}) {
        const auto parsed = ParseAttributeList(BuildAttributeList(QStringLiteral("calendar"),
                                                                  DatabasePath(f), f));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->value(QStringLiteral("DBQ")), DatabasePath(f));
        EXPECT_EQ(parsed->value(QStringLiteral("DEFAULTDIR")), f);
    }
}

TEST(AttributeList, MalformedListsAreRefused)
{
    // The lengths are spelled out because a QByteArray made from a plain C string ends at the
    // first NUL. The second list, for example, is 12 + 1 + 4 + 1 + 1 = 19 bytes.
    const QByteArray bad[] = {
        QByteArray("DSN=calendar\0", 13),               // no closing empty entry
        QByteArray("DSN=calendar\0 DBQ\0\0", 19),       // entry without "="
        QByteArray("=x\0\0", 4),                        // empty keyword
        QByteArray("DSN=a\0 dsn=b\0\0", 14),            // keyword twice
        QByteArray(),
    };
    for (const QByteArray& list : bad)
        EXPECT_FALSE(ParseAttributeList(list).has_value()) << list.toHex().constData();
    // A lone NUL is the closing entry with nothing before it, and so valid, whereas the array of
    // no bytes above lacks even that.
    EXPECT_TRUE(ParseAttributeList(QByteArray("\0", 1)).has_value()); // the empty list
}

TEST(Utf8Prefix, CutsAtByteLimitWithoutSplittingCharacters)
{
    const QString text = QStringLiteral("ab\u00e9\u20ac\U0001F600z"); // 1+1+2+3+4+1 bytes
    // At limit 9 the first four characters take 1 + 1 + 2 + 3 = 7 bytes and the emoji would need 4
    // more, so the cut falls at 7. Only from 11 on does it fit.
    const struct {
        qsizetype limit;
        QString expected;
    } cases[] = {
        {0, QString()},
        {2, QStringLiteral("ab")},
        {3, QStringLiteral("ab")}, // é needs two bytes
        {4, QStringLiteral("ab\u00e9")},
        {9, QStringLiteral("ab\u00e9\u20ac")}, // the emoji's surrogate pair stays whole
        {11, QStringLiteral("ab\u00e9\u20ac\U0001F600")},
        {12, text},
        {100, text},
    };
    for (const auto& c : cases) {
        const QString cut = Utf8Prefix(text, c.limit);
        EXPECT_EQ(cut, c.expected) << c.limit;
        EXPECT_LE(cut.toUtf8().size(), c.limit);
    }
}
