/*
 * Plays files through ProcessSound with a shell script as the player, and checks which files are
 * accepted, how one sound replaces another and what is logged. The script writes its arguments to
 * a log file, which the tests poll to learn what was started. Commands are given to ProcessSound
 * as a list, and some tests put in a program that does not exist. The logging test swaps the
 * process-wide message handler for a while.
 */
#include "platform/linux/ProcessSound.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Returns void because ASSERT_TRUE needs it; the file is flushed and closed when f goes out of
// scope.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A stand-in player: notes the file it was given, then plays for a long time.
class FakePlayer {
public:
    FakePlayer()
    {
        // The arguments are logged before the long sleep, and exec turns the shell itself into the
        // sleep, so ending that one process ends the player.
        Write(Program(), "#!/bin/sh\necho \"$@\" >> \"" + Log().toUtf8() + "\"\nexec sleep 30\n");
        QFile::setPermissions(Program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString Program() const { return dir.filePath(QStringLiteral("player")); }
    QString Log() const { return dir.filePath(QStringLiteral("log")); }
    // A log that cannot be opened, as before the first start, counts as no calls.
    QStringList Calls() const
    {
        QFile f(Log());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Gives up after about three seconds without failing, so the caller's own check must notice a
    // call that did not come.
    void WaitForCalls(int n) const
    {
        for (int i = 0; i < 300 && Calls().size() < n; ++i)
            QTest::qWait(10);
    }
    QTemporaryDir dir;
};
} // namespace

TEST(ProcessSound, OnlyRiffWaveFilesArePlayed)
{
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("a.wav"));
    // Has the .wav ending but plain text inside: the content decides, not the name.
    const QString text = dir.filePath(QStringLiteral("b.wav"));
    // The length is explicit because the header has null bytes: 4 for RIFF, 4 for the size, 8 for
    // the rest, 16 in all.
    Write(wav, QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16));
    Write(text, "not a sound at all");
    EXPECT_TRUE(LooksLikeWav(wav));
    EXPECT_FALSE(LooksLikeWav(text));
    EXPECT_FALSE(LooksLikeWav(dir.path()));
    EXPECT_FALSE(LooksLikeWav(dir.filePath(QStringLiteral("missing.wav"))));
    EXPECT_FALSE(LooksLikeWav(QString()));
}

TEST(ProcessSound, StartsThePlayerInTheBackgroundAndANewSoundReplacesTheOld)
{
    FakePlayer player;
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.wav"));
    const QString second = dir.filePath(QStringLiteral("-second.wav"));
    Write(first, QByteArray("RIFF\0\0\0\0WAVE", 12));
    Write(second, QByteArray("RIFF\0\0\0\0WAVE", 12));

    // The first command cannot be found, so the second has to be taken.
    ProcessSound sound({{QStringLiteral("no-such-player-here"), {}},
                        {player.Program(), {QStringLiteral("-q")}}});
    QElapsedTimer clock;
    clock.start();
    sound.PlayFile(first);
    EXPECT_LT(clock.elapsed(), 1000); // a thirty-second sound holds nothing up
    EXPECT_TRUE(sound.Playing());
    // Without this wait the second sound could stop the first player before it had written its
    // line.
    player.WaitForCalls(1);

    sound.PlayFile(second);
    player.WaitForCalls(2);
    // A command's own arguments come before the file.
    EXPECT_EQ(player.Calls(), (QStringList{QStringLiteral("-q ") + first, QStringLiteral("-q ") + second}));
    EXPECT_TRUE(sound.Playing());

    // Missing, empty, a folder, not a WAV: silence, and the old sound stops too.
    for (const QString& silent : {dir.filePath(QStringLiteral("missing.wav")), QString(), dir.path()}) {
        sound.PlayFile(silent);
        EXPECT_FALSE(sound.Playing());
    }
    // None of the silent files started a player.
    EXPECT_EQ(player.Calls().size(), 2);
}

TEST(ProcessSound, WithoutAPlayerTheProgramStaysSilent)
{
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("a.wav"));
    Write(wav, QByteArray("RIFF\0\0\0\0WAVE", 12));
    ProcessSound sound({{QStringLiteral("no-such-player-here"), {}}});
    sound.PlayFile(wav);
    EXPECT_FALSE(sound.Playing());
}

namespace {
// A message handler is a plain function and cannot capture, so the messages go into a global list.
QStringList g_logged;
void Capture(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    g_logged << QString::fromLatin1(context.category) + QLatin1String(": ") + text;
}
} // namespace

TEST(ProcessSound, ItsLogIsSilentUntilSwitchedOnAndThenNamesThePlayer)
{
    FakePlayer player;
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("a.wav"));
    Write(wav, QByteArray("RIFF\0\0\0\0WAVE", 12));
    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    {
        ProcessSound sound({{player.Program(), {}}});
        sound.PlayFile(wav);
    }
    // Copied before the rules change, since the second run adds to the same list.
    const QStringList byDefault = g_logged;
    QLoggingCategory::setFilterRules(QStringLiteral("tidewell.platform.debug=true"));
    {
        ProcessSound sound({{player.Program(), {}}});
        sound.PlayFile(wav);
    }
    // Filter rules and handler hold for the whole process, so both are put back before any check
    // can report.
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    // Only the program's own categories count; messages from Qt itself are let through.
    EXPECT_EQ(byDefault.filter(QStringLiteral("tidewell.")), QStringList());
    EXPECT_EQ(g_logged.filter(QStringLiteral("tidewell.platform: sound: playing with")).size(), 1) << g_logged.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(g_logged.filter(QStringLiteral("playing with")).first().contains(player.Program()));
}
