/*
 * Runs SetIniValue over tables of cases: it takes a whole INI text and gives back the changed
 * text, or nothing when a name cannot be written. Results are compared byte for byte and then read
 * from a temporary file through IniProfile, so the editor and the reader must agree on sections,
 * keys and line endings.
 */
#include "platform/linux/IniLineEditor.h"
#include "platform/linux/IniProfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

TEST(SetIniValue, ChangesOnlyTheKeyLineAndKeepsEveryOtherByte)
{
    const struct {
        const char* what;
        // Bytes rather than a QString, because some texts are not valid UTF-8, such as the one
        // with a lone E9.
        QByteArray before;
        const char* section;
        const char* key;
        const char* value;
        QByteArray after;
    } cases[] = {
        {"key replaced in place", "[S]\nA=1\nB=2\n", "S", "B", "9", "[S]\nA=1\nB=9\n"},
        {"names match in any ASCII case; the key keeps its text", "[s]\n  b  =  2  \n", "S", "B",
         "9", "[s]\nb=9\n"},
        {"key added after the last key of its section", "[S]\nA=1\n\n; next\n[T]\nX=1\n", "S", "B",
         "2", "[S]\nA=1\nB=2\n\n; next\n[T]\nX=1\n"},
        {"section added at the end", "; top\n[T]\nX=1\n", "S", "A", "1",
         "; top\n[T]\nX=1\n\n[S]\nA=1\n"},
        {"empty text", "", "S", "A", "1", "[S]\nA=1\n"},
        {"last line without a line ending", "[S]\nA=1", "S", "B", "2", "[S]\nA=1\nB=2\n"},
        {"header as the last line", "[S]", "S", "A", "1", "[S]\nA=1\n"},
        {"CR LF lines", "[S]\r\nA=1\r\n", "S", "B", "2", "[S]\r\nA=1\r\nB=2\r\n"},
        {"CR LF line replaced", "[S]\r\nB=1\r\nC=3\r\n", "S", "B", "2", "[S]\r\nB=2\r\nC=3\r\n"},
        {"CR lines", "[S]\rA=1\r", "S", "B", "2", "[S]\rA=1\rB=2\r"},
        {"same key in another section or before any", "B=0\n[T]\nB=1\n[S]\n", "S", "B", "2",
         "B=0\n[T]\nB=1\n[S]\nB=2\n"},
        {"commented-out key is no key", "[S]\n;B=1\n#B=1\n", "S", "B", "2",
         "[S]\nB=2\n;B=1\n#B=1\n"},
        {"every copy of a repeated key and section", "[S]\nB=1\n[T]\n[ s ]\nb=3\n", "S", "B", "2",
         "[S]\nB=2\n[T]\n[ s ]\nb=2\n"},
        {"a [ line without ] ends the section", "[S]\nA=1\n[T\nB=1\n", "S", "B", "2",
         "[S]\nA=1\nB=2\n[T\nB=1\n"},
        {"UTF-8 mark before the first line", "\xEF\xBB\xBF[S]\nA=1\n", "S", "A", "2",
         "\xEF\xBB\xBF[S]\nA=2\n"},
        {"other bytes stay, whatever their encoding", "[S]\nF=Caf\xe9 \t\nA=1\n", "S", "A", "2",
         "[S]\nF=Caf\xe9 \t\nA=2\n"},
        {"a line break in the value is a blank", "[S]\n", "S", "A", "x\ny\r\nz", "[S]\nA=x y  z\n"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.ini"));
    for (const auto& c : cases) {
        const auto after = SetIniValue(c.before, c.section, c.key, c.value);
        // An assertion, not an expectation, since the lines below dereference the result.
        ASSERT_TRUE(after.has_value()) << c.what;
        EXPECT_EQ(*after, c.after) << c.what;

        // The profile's reader finds the value where the editor put it.
        QFile file(path);
        // All cases share one file; truncating keeps the end of a longer earlier text out of a
        // shorter one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(*after);
        // Closing flushes the bytes before the reader opens the file by its path.
        file.close();
        // CR and LF each become a blank of their own, so "x\ny\r\nz" is expected as "x y  z", with
        // two blanks before the z.
        const QString expected = QString::fromUtf8(c.value)
                                     .replace(QLatin1Char('\r'), QLatin1Char(' '))
                                     .replace(QLatin1Char('\n'), QLatin1Char(' '));
        // No case has "?" as its value, so a key that is not found cannot pass by its default.
        EXPECT_EQ(IniProfile(path).GetProfileString(QString::fromUtf8(c.section),
                                                    QString::fromUtf8(c.key), QStringLiteral("?")),
                  expected)
            << c.what;
    }
}

TEST(SetIniValue, RefusesNamesThatNoLineCouldHold)
{
    // Each pair spoils one name and leaves the other usable. The key "A=B" with the value 2, for
    // instance, would make the line "A=B=2", which reads back as key A with the value "B=2".
    const struct {
        const char* section;
        const char* key;
    } cases[] = {
        {"", "A"}, {" ", "A"}, {"S]", "A"}, {"S\nT", "A"}, {"S", ""}, {"S", "A=B"},
        {"S", ";A"}, {"S", "#A"}, {"S", "[A"}, {"S", "A\nB"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(SetIniValue("[S]\nA=1\n", c.section, c.key, "2").has_value())
            << c.section << " / " << c.key;
}
