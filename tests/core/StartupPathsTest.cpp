/*
 * Checks how the program's folders, database and profile paths follow from the executable's path,
 * and how UTF-8 text is cut at a byte limit. Apart from the first test, the path and text rules
 * run over tables of cases whose label or input is attached to the expectations, so a failure
 * names its row. ChooseRunPaths gets its facts through a struct and a file lookup, so its cases
 * need no real folders. LocateRunPaths is run against a temporary tree and changed environment
 * variables, and there the order of the steps matters.
 */
#include "core/StartupPaths.h"
#include "core/Utf8Text.h"
#include "support/SkinFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

TEST(StartupPaths, FolderAndDatabaseComeFromTheExecutablePath)
{
    EXPECT_EQ(ExecutableFolder(QStringLiteral("/opt/Prog/Cal/x")), QStringLiteral("/opt/Prog/Cal"));
    // Both separators are expected to work in the same run, so the split has to follow the text of
    // the path and not the host's own separator.
    EXPECT_EQ(ExecutableFolder(QStringLiteral("C:\\Prog\\Cal\\x.exe")), QStringLiteral("C:\\Prog\\Cal"));
    EXPECT_EQ(DatabasePath(QStringLiteral("/opt/Prog/Cal")), QStringLiteral("/opt/Prog/Cal/calendar.dat"));
}

TEST(RunPaths, PortableOrInstalledLayoutByFolderAndFiles)
{
    const QString home = QStringLiteral("/home/u");
    const struct {
        const char* what;
        const char* program;
        // A writable folder alone does not settle the layout: /tmp/p with no files anywhere is
        // portable, yet /home/u/.local/bin with a skin in the neighbouring share/tidewell counts
        // as installed.
        bool writable;
        // Empty brings the defaults, /usr/local/share before /usr/share; an empty dataHome
        // likewise falls back to .local/share under the home folder.
        const char* dataDirs;
        const char* dataHome;
        QStringList files; // the files that exist
        const char* resources;
        const char* data;
        // Tells where the items go, not where the skin was found: the read-only copy on /media/cd
        // uses its own skin and still counts as installed, because its data folder is in the data
        // home.
        bool installed;
    } cases[] = {
        {"run.sh's folder keeps everything", "/home/u/dist/Tidewell", true, "", "",
         {"/home/u/dist/Tidewell/Image.bmp"}, "/home/u/dist/Tidewell", "/home/u/dist/Tidewell", false},
        {"a writable folder without a skin is still portable", "/tmp/p", true, "", "", {},
         "/tmp/p", "/tmp/p", false},
        {"under /usr: defaults of both variables", "/usr/bin", false, "", "",
         {"/usr/share/tidewell/Image.bmp", "/usr/share/tidewell/help.html"},
         "/usr/share/tidewell", "/home/u/.local/share/Tidewell", true},
        {"/usr/local comes before /usr by default", "/usr/bin", false, "", "",
         {"/usr/local/share/tidewell/Image.bmp", "/usr/share/tidewell/Image.bmp"},
         "/usr/local/share/tidewell", "/home/u/.local/share/Tidewell", true},
        {"the variables' order; empty, relative and trailing-slash entries", "/usr/bin", false,
         "::rel/share:/a/:/b", "/d/h/", {"/b/tidewell/Image.bmp", "/a/tidewell/Image.bmp",
                                        "rel/share/tidewell/Image.bmp"},
         "/a/tidewell", "/d/h/Tidewell", true},
        {"the first folder with a skin wins over an earlier one with only the help", "/usr/bin",
         false, "/a:/b", "", {"/a/tidewell/help.html", "/b/tidewell/Image.bmp"}, "/b/tidewell",
         "/home/u/.local/share/Tidewell", true},
        {"only help anywhere: its folder", "/usr/bin", false, "/a:/b", "",
         {"/b/tidewell/help.html"}, "/b/tidewell", "/home/u/.local/share/Tidewell", true},
        {"a relative XDG_DATA_HOME is ignored", "/usr/bin", false, "/a", "data",
         {"/a/tidewell/Image.bmp"}, "/a/tidewell", "/home/u/.local/share/Tidewell", true},
        {"a prefix off the data path: the tree's own share", "/opt/tw/bin", false, "/usr/share",
         "", {"/opt/tw/share/tidewell/Image.bmp"}, "/opt/tw/share/tidewell",
         "/home/u/.local/share/Tidewell", true},
        {"a writable installed tree (a home prefix, or root) keeps the items out of bin",
         "/home/u/.local/bin", true, "/usr/share", "",
         {"/home/u/.local/share/tidewell/Image.bmp"}, "/home/u/.local/share/tidewell",
         "/home/u/.local/share/Tidewell", true},
        {"a skin beside the executable makes it portable again", "/home/u/.local/bin", true, "",
         "", {"/home/u/.local/bin/Image.bmp", "/home/u/.local/share/tidewell/Image.bmp"},
         "/home/u/.local/bin", "/home/u/.local/bin", false},
        {"read-only, nothing anywhere: the program folder", "/ro/bin", false, "", "", {},
         "/ro/bin", "/home/u/.local/share/Tidewell", true},
        {"a read-only portable copy keeps its own skin; the items go to the data home",
         "/media/cd/Tidewell", false, "", "",
         {"/media/cd/Tidewell/Image.bmp", "/usr/share/tidewell/Image.bmp"}, "/media/cd/Tidewell",
         "/home/u/.local/share/Tidewell", true},
    };
    for (const auto& c : cases) {
        // Stands in for the disk. Lookup is by exact string, so the entry "/a/" has to be asked
        // for as "/a/tidewell/Image.bmp"; a doubled slash would miss it and the search would go on
        // to /b.
        const QSet<QString> files(c.files.begin(), c.files.end());
        const RunEnvironment env{QString::fromUtf8(c.program), c.writable,
                                 QString::fromUtf8(c.dataDirs), QString::fromUtf8(c.dataHome),
                                 home};
        const RunPaths paths =
            ChooseRunPaths(env, [&](const QString& path) { return files.contains(path); });
        EXPECT_EQ(paths.resourceFolder, QString::fromUtf8(c.resources)) << c.what;
        EXPECT_EQ(paths.dataFolder, QString::fromUtf8(c.data)) << c.what;
        EXPECT_EQ(paths.installed, c.installed) << c.what;
    }
}

TEST(RunPaths, LocatedFromTheRealTreeAndEnvironment)
{
    // An installed tree the user may write (as root may /usr): the skin comes from the
    // tree's share, found through XDG_DATA_DIRS, and the items go to XDG_DATA_HOME.
    QTemporaryDir tree;
    ASSERT_TRUE(tree.isValid());
    const QDir root(tree.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("usr/bin")) && root.mkpath(QStringLiteral("usr/share/tidewell")));
    ASSERT_TRUE(WriteBytes(root.filePath(QStringLiteral("usr/share/tidewell/Image.bmp")), SkinBmp(4, 4)));
    // The environment belongs to the whole process, so the old values are kept here and put back
    // once both lookups are done, before the results are compared.
    const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS"), oldHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_DIRS", root.filePath(QStringLiteral("usr/share")).toUtf8());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("home")).toUtf8());

    // This lookup has to come before the skin is written into usr/bin. With that file already
    // there, both lookups would find the portable layout and the installed one would go untested.
    const RunPaths installed = LocateRunPaths(root.filePath(QStringLiteral("usr/bin")));
    // A skin beside the executable: the portable layout.
    ASSERT_TRUE(WriteBytes(root.filePath(QStringLiteral("usr/bin/Image.bmp")), SkinBmp(4, 4)));
    const RunPaths portable = LocateRunPaths(root.filePath(QStringLiteral("usr/bin")));
    qputenv("XDG_DATA_DIRS", oldDirs);
    qputenv("XDG_DATA_HOME", oldHome);

    EXPECT_TRUE(installed.installed);
    EXPECT_EQ(installed.resourceFolder, root.filePath(QStringLiteral("usr/share/tidewell")));
    // The test never makes the "home" folder, so the data path has to be worked out without
    // relying on it being there beforehand.
    EXPECT_EQ(installed.dataFolder, root.filePath(QStringLiteral("home/Tidewell")));
    EXPECT_FALSE(portable.installed);
    // XDG_DATA_HOME is still set to "home" during the second lookup, so this also shows that the
    // portable layout takes precedence over the variable.
    EXPECT_EQ(portable.dataFolder, root.filePath(QStringLiteral("usr/bin")));
}

TEST(StartupPaths, ProfileIsNamedAfterTheExecutable)
{
    // Only the last dot of the last path part starts an extension: "tide.well.bin" loses ".bin"
    // and becomes "tide.well.INI", while a name without a dot is kept whole.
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

    // A given configuration folder is used as it stands, and the home folder plays no part.
    EXPECT_EQ(ProfileFilePath(QStringLiteral("/x/Tidewell"), QStringLiteral("/cfg"), QStringLiteral("/home/u")),
              QStringLiteral("/cfg/Tidewell.INI"));
    // Without a configuration folder the profile goes to .config under the home folder.
    EXPECT_EQ(ProfileFilePath(QStringLiteral("/x/Tidewell"), QString(), QStringLiteral("/home/u")),
              QStringLiteral("/home/u/.config/Tidewell.INI"));
}

TEST(Utf8Prefix, CutsAtByteLimitWithoutSplittingCharacters)
{
    // The characters end at bytes 1, 2, 4, 7, 11 and 12. A limit of 9 falls inside the emoji,
    // which takes bytes 8 to 11, so the cut goes back to 7.
    const QString text = QStringLiteral("ab\u00e9\u20ac\U0001F600z"); // 1+1+2+3+4+1 bytes
    const struct {
        // Counts UTF-8 bytes, not QString units: the whole text is 12 bytes but only 7 units, the
        // emoji taking two of them.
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
        // Null and empty QStrings compare equal, so the row with limit 0 accepts either.
        EXPECT_EQ(cut, c.expected) << c.limit;
        EXPECT_LE(cut.toUtf8().size(), c.limit);
    }
}
