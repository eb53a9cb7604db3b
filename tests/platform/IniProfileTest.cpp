/*
 * Tests IniProfile on real files in a temporary folder that is new for each test. It covers values
 * and defaults, what a write leaves of the other lines, text encodings, and paths that cannot be
 * read or written. The fixture's helpers write and read the raw bytes without the class under
 * test, so the stored form is checked apart from what the reader makes of it. The same profile
 * object is used while the file changes beneath it, so its answers have to follow the file.
 */
#include "platform/linux/IniProfile.h"

#include "support/FifoWatchdog.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kSection = QStringLiteral("CalendarConfiguration");

// The members depend on their order: path is built from dir and profile from path, and C++
// initialises them as declared.
class IniProfileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Tidewell.INI"));
    IniProfile profile{path};

    // WriteOnly alone truncates, so the data replaces the whole old content. The file is flushed
    // and closed as f goes out of scope, before the test reads it. A failed assertion leaves only
    // this helper, not the test.
    void WriteFile(const QByteArray& data)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // A file that is missing or cannot be opened gives the same empty array as an empty file, so
    // tests that care about the difference check for it separately.
    QByteArray ReadFile() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int Int(const char* key, int def) const
    {
        return profile.GetProfileInt(kSection, QString::fromUtf8(key), def);
    }
};
} // namespace

TEST_F(IniProfileTest, MissingFileGivesEachReaderItsOwnDefault)
{
    EXPECT_EQ(Int("Text Size", 20), 20);
    // Asks for the same key with another default: the first default must not have been remembered
    // or stored.
    EXPECT_EQ(Int("Text Size", 7), 7);
    EXPECT_EQ(profile.GetProfileString(kSection, QStringLiteral("Font Name"), QStringLiteral("Arial")),
              QStringLiteral("Arial"));
    // Reading alone must not create the file.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(IniProfileTest, WritesKeyEqualsValueLinesAndReadsThemBack)
{
    EXPECT_TRUE(profile.WriteProfileString(kSection, QStringLiteral("Font Name"), QStringLiteral("Arial")));
    EXPECT_TRUE(profile.WriteProfileInt(kSection, QStringLiteral("Text Color"), -16));
    // The first write makes the section, with no blank line before it in a new file; the second
    // adds its key after the last one there.
    EXPECT_EQ(ReadFile(), QByteArray("[CalendarConfiguration]\nFont Name=Arial\nText Color=-16\n"));
    EXPECT_EQ(Int("text color", 0), -16); // keys and sections are case-insensitive
    EXPECT_EQ(profile.GetProfileString(QStringLiteral("calendarconfiguration"), QStringLiteral("FONT NAME"),
                                       QString()),
              QStringLiteral("Arial"));
}

// A key that is present with no text differs from a missing key: only the missing one gives the
// default.
TEST_F(IniProfileTest, EmptyStoredTextIsReturnedInsteadOfTheDefault)
{
    profile.WriteProfileString(kSection, QStringLiteral("Font Name"), QString());
    const QString read =
        profile.GetProfileString(kSection, QStringLiteral("Font Name"), QStringLiteral("Arial"));
    EXPECT_TRUE(read.isEmpty());
}

TEST_F(IniProfileTest, StringsAreCutTo4095BytesOnACharacterBoundary)
{
    // The é takes two bytes in UTF-8, numbers 4095 and 4096. A plain cut at 4095 would keep half
    // of it, so the whole letter must go and 4094 bytes remain.
    const QString longText = QString(4094, QLatin1Char('a')) + QStringLiteral("\u00e9xyz");
    profile.WriteProfileString(kSection, QStringLiteral("Font Name"), longText);
    EXPECT_EQ(profile.GetProfileString(kSection, QStringLiteral("Font Name"), QString()),
              QString(4094, QLatin1Char('a')));
}

TEST_F(IniProfileTest, NumbersAreReadFromTheirLeadingDigits)
{
    // Reading stops at the first character that does not fit: "12abc" gives 12 and "0x10" gives 0.
    // With no digits at all, or a number too large for an int such as 99999999999, the default 99
    // comes back, while the smallest int is still accepted.
    const struct {
        const char* stored;
        int expected;
    } cases[] = {
        {"12", 12},  {" -5", -5},     {"+7", 7},           {"12abc", 12},
        {"abc", 99}, {"", 99},        {"99999999999", 99}, {"-2147483648", -2147483648},
        {"0x10", 0}, {"\xd9\xa3", 99}, // a non-ASCII digit is not a number
    };
    for (const auto& c : cases) {
        WriteFile(QByteArray("[CalendarConfiguration]\nText Size=") + c.stored + "\n");
        EXPECT_EQ(Int("Text Size", 99), c.expected) << c.stored;
    }
}

TEST_F(IniProfileTest, AWriteKeepsEveryOtherLineByteForByte)
{
    const QByteArray head = "; kept comment\n[Other]\n  key = value \n\n"
                            "[CalendarConfiguration]\n; about the size\n";
    // The tail mixes line endings and has no final one, so any tidying of lines that were not
    // written would show.
    const QByteArray tail = "On Top=1\n\n[Last]\r\nx=1";
    WriteFile(head + "Text Size = 20\n" + tail);
    ASSERT_TRUE(profile.WriteProfileInt(kSection, QStringLiteral("Text Size"), 30));
    // Only the written line loses the blanks around its equals sign; "  key = value " in the head
    // keeps its own.
    EXPECT_EQ(ReadFile(), head + "Text Size=30\n" + tail);
    ASSERT_TRUE(profile.WriteProfileInt(kSection, QStringLiteral("First Use"), 0));
    // The new key follows the last key of its section, before the blank line, and ends in LF like
    // its neighbours although the next section uses CR LF.
    EXPECT_EQ(ReadFile(), head + "Text Size=30\nOn Top=1\nFirst Use=0\n\n[Last]\r\nx=1");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temp file left
}

TEST_F(IniProfileTest, ALatin1FileIsReadAndKeptByteForByte)
{
    // The byte E9 followed by a blank or a line end is not valid UTF-8, which is why this text has
    // to be read as Latin-1.
    const QByteArray head =
        "; Caf\xe9 r\xe9glages\r\n[CalendarConfiguration]\r\nFont Name=Caf\xe9\r\n";
    const QByteArray tail = "First Use=0\r\n\r\n[Other]\r\nk=v\xe4lue\r\n";
    WriteFile(head + tail);
    EXPECT_EQ(profile.GetProfileString(kSection, QStringLiteral("Font Name"), QString()),
              QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(Int("First Use", 1), 0);
    EXPECT_EQ(profile.GetProfileString(QStringLiteral("Other"), QStringLiteral("k"), QString()),
              QStringLiteral("v\u00e4lue"));

    ASSERT_TRUE(profile.WriteProfileInt(kSection, QStringLiteral("Text Size"), 30));
    // The added line takes the file's CR LF, and the other E9 and E4 bytes stay single bytes.
    EXPECT_EQ(ReadFile(),
              head + "First Use=0\r\nText Size=30\r\n\r\n[Other]\r\nk=v\xe4lue\r\n");

    // A value Latin-1 can hold is written in Latin-1.
    WriteFile(head + tail);
    ASSERT_TRUE(profile.WriteProfileString(kSection, QStringLiteral("Font Name"),
                                           QStringLiteral("Fa\u00e7ade")));
    // The literal is split after \xe7 because a hex escape runs on over all hex digits, and the
    // "ade" that follows would be taken into it.
    EXPECT_EQ(ReadFile(), QByteArray("; Caf\xe9 r\xe9glages\r\n[CalendarConfiguration]\r\n"
                                     "Font Name=Fa\xe7" "ade\r\n")
                              + tail);

    // A UTF-8 mark in front still only marks the start.
    WriteFile("\xEF\xBB\xBF[CalendarConfiguration]\nFont Name=Caf\xe9\n");
    EXPECT_EQ(profile.GetProfileString(kSection, QStringLiteral("Font Name"), QString()),
              QStringLiteral("Caf\u00e9"));
}

TEST_F(IniProfileTest, ALatin1FileBecomesUtf8KeepingItsTextWhenLatin1CannotCarryTheWrite)
{
    const struct {
        const char* what;
        QByteArray before;
        QString value;
        QByteArray after;
    } cases[] = {
        {"a value outside Latin-1",
         "[Other]\nk=r\xe9gl\xe9\n[CalendarConfiguration]\nFont Name=Arial\n",
         QStringLiteral("Noto \u65e5\u672c"),
         "[Other]\nk=r\xc3\xa9gl\xc3\xa9\n[CalendarConfiguration]\n"
         "Font Name=Noto \xe6\x97\xa5\xe6\x9c\xac\n"},
        // Without its one non-UTF-8 byte the file would read as UTF-8: "\xc3\xa9" as one letter.
        {"the write would leave Latin-1 text that reads as UTF-8",
         "[Other]\nk=r\xc3\xa9gl\n[CalendarConfiguration]\nFont Name=Caf\xe9\n",
         QStringLiteral("Arial"),
         "[Other]\nk=r\xc3\x83\xc2\xa9gl\n[CalendarConfiguration]\nFont Name=Arial\n"},
    };
    const auto read = [&](const QString& section, const QString& key) {
        return profile.GetProfileString(section, key, QString());
    };
    for (const auto& c : cases) {
        WriteFile(c.before);
        // Read before the write as the text that must survive it. In the second case C3 A9 reads
        // as two Latin-1 letters while the lone E9 is in the file; once that is gone the same
        // bytes would read as one é, so they must be rewritten as C3 83 C2 A9.
        const QString other = read(QStringLiteral("Other"), QStringLiteral("k"));
        ASSERT_TRUE(profile.WriteProfileString(kSection, QStringLiteral("Font Name"), c.value))
            << c.what;
        EXPECT_EQ(ReadFile(), c.after) << c.what;
        EXPECT_EQ(read(kSection, QStringLiteral("Font Name")), c.value) << c.what;
        EXPECT_EQ(read(QStringLiteral("Other"), QStringLiteral("k")), other) << c.what;
    }
}

TEST_F(IniProfileTest, AFileWithANulByteGivesDefaultsAndIsLeftAloneUntilAWrite)
{
    // The length is given because a NUL would otherwise end the literal at once.
    const QByteArray binary =
        QByteArray("[CalendarConfiguration]\nText Size=5\n") + QByteArray("\0\x01\xff", 3);
    QByteArray garbage("[CalendarConfiguration]\nText Size=5\n");
    // 73 is odd, so the products modulo 256 take each byte value exactly once: 0, 73, 146, 219, 36
    // and so on. The NUL comes first.
    for (int i = 0; i < 256; ++i)
        garbage += static_cast<char>((i * 73) & 0xFF);
    for (const QByteArray& notText : {binary, garbage}) {
        WriteFile(notText);
        // The size 5 stands in plain text before the NUL, yet the file as a whole counts as
        // unreadable and the default is given.
        EXPECT_EQ(Int("Text Size", 20), 20);
        EXPECT_EQ(ReadFile(), notText);

        ASSERT_TRUE(profile.WriteProfileInt(kSection, QStringLiteral("On Top"), 0));
        // The write starts a new file: not even the readable "Text Size=5" line is carried over.
        EXPECT_EQ(ReadFile(), QByteArray("[CalendarConfiguration]\nOn Top=0\n"));
    }
}

TEST_F(IniProfileTest, AnUnreadableProfileIsNeverReplaced)
{
    ASSERT_TRUE(QDir().mkpath(path)); // a folder in the file's place can't be read as a file
    EXPECT_EQ(Int("On Top", 1), 1);
    // A write that cannot read the old content has to fail, as replacing it would lose whatever
    // was there.
    EXPECT_FALSE(profile.WriteProfileInt(kSection, QStringLiteral("On Top"), 0));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(IniProfileTest, AFifoInThePlaceOfTheProfileIsNeitherReadNorReplaced)
{
    const QByteArray fifo = QFile::encodeName(path);
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // Both start with the opposite of what is expected, so a callback that never ran to its end
    // cannot pass the checks below.
    int read = 0;
    bool written = true;
    // Opening a FIFO for reading normally blocks until a writer appears, so a plain call could
    // hang the whole test run.
    EXPECT_TRUE(ReturnsWithoutBlockingOnFifo(fifo, [&] {
        read = Int("On Top", 5);
        written = profile.WriteProfileInt(kSection, QStringLiteral("On Top"), 0);
    }));
    EXPECT_EQ(read, 5);
    EXPECT_FALSE(written);
    struct stat info {};
    ASSERT_EQ(::stat(fifo.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(IniProfileTest, AMissingConfigFolderIsCreatedOnTheFirstWrite)
{
    // Two folder levels are missing, so creating just the last one would not be enough.
    IniProfile nested(dir.filePath(QStringLiteral("a/b/Tidewell.INI")));
    EXPECT_TRUE(nested.WriteProfileInt(kSection, QStringLiteral("First Use"), 0));
    EXPECT_EQ(nested.GetProfileInt(kSection, QStringLiteral("First Use"), 1), 0);
}

TEST_F(IniProfileTest, AWriteThatCannotReachTheDiskFailsQuietly)
{
    // A regular file where the config folder should be: the folder can't be made.
    WriteFile("x");
    // The path treats the regular file written above as a folder.
    IniProfile blocked(path + QStringLiteral("/Tidewell.INI"));
    EXPECT_FALSE(blocked.WriteProfileInt(kSection, QStringLiteral("On Top"), 0));
    EXPECT_EQ(blocked.GetProfileInt(kSection, QStringLiteral("On Top"), 1), 1);
}

TEST_F(IniProfileTest, AReadOnlyFolderRefusesTheWriteAndKeepsTheFile)
{
    WriteFile("[CalendarConfiguration]\nOn Top=1\n");
    // Root is not bound by permission bits, so the refusal can only be seen as an ordinary user.
    AsUnprivilegedUser({dir.path()}, [&] {
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        EXPECT_FALSE(profile.WriteProfileInt(kSection, QStringLiteral("On Top"), 0));
        // The folder is made writable again so that it can be removed after the test. The value 1
        // read next is neither the refused 0 nor the default 5, so it must come from the kept
        // file.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(Int("On Top", 5), 1);
    });
}

TEST_F(IniProfileTest, AChangeByAnotherWriterIsSeenAtOnce)
{
    IniProfile other(path);
    ASSERT_TRUE(other.WriteProfileInt(kSection, QStringLiteral("On Top"), 1));
    EXPECT_EQ(Int("On Top", 5), 1);
    // Changing 1 to 0 keeps the length, so a reader that compared only file sizes would go on
    // giving the old value.
    ASSERT_TRUE(other.WriteProfileInt(kSection, QStringLiteral("On Top"), 0)); // same size
    EXPECT_EQ(Int("On Top", 5), 0);
    WriteFile("[CalendarConfiguration]\nOn Top=7\n"); // rewritten in place
    EXPECT_EQ(Int("On Top", 5), 7);
    QFile::remove(path);
    // With the file gone the default has to return; a remembered 7 would show here.
    EXPECT_EQ(Int("On Top", 5), 5);
}


// A hand-edited line the reader takes with the next one ("[" alone swallows the section line
// after it) would hide what is written there: the write says it failed and changes nothing,
// rather than succeed without the value ever being read.
TEST_F(IniProfileTest, AWriteTheReaderWouldNotSeeFailsAndKeepsTheFile)
{
    const QByteArray broken = "[Other]\nx=1\n[\n";
    WriteFile(broken);
    EXPECT_FALSE(profile.WriteProfileString(kSection, QStringLiteral("Top"), QStringLiteral("10")));
    EXPECT_EQ(ReadFile(), broken);
    // The same file still takes a write to [Other], which stands before the stray bracket. The
    // reader trims the blanks around the value, and that difference must not count as a write it
    // cannot see.
    EXPECT_TRUE(profile.WriteProfileString(QStringLiteral("Other"), QStringLiteral("x"), QStringLiteral("  2 ")));
    EXPECT_EQ(profile.GetProfileString(QStringLiteral("Other"), QStringLiteral("x"), {}), QStringLiteral("2"));
}
