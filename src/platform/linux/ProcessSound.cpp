/*
 * Plays one WAV file at a time by running an external player process. PlayFile stops the current
 * sound, checks the file's header, looks up a player once and starts it without waiting for it to
 * end. An empty path or a file that isn't WAV therefore still ends the sound before it.
 */
#include "ProcessSound.h"

#include <QFile>
#include <QFileInfo>
#include "PlatformLog.h"

#include <QProcess>
#include <QStandardPaths>

bool LooksLikeWav(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    // The tag "RIFF" is followed by a four-byte size, so "WAVE" stands at offset 8; a file shorter
    // than 12 bytes fails.
    const QByteArray head = file.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

QList<ProcessSound::Player> ProcessSound::DesktopPlayers()
{
    // The order is the preference: PlayFile takes the first one found.
    return {{QStringLiteral("pw-play"), {}},
            {QStringLiteral("paplay"), {}},
            {QStringLiteral("aplay"), {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("wav")}}};
}

ProcessSound::ProcessSound(QList<Player> players) : m_players(std::move(players)) {}

ProcessSound::~ProcessSound()
{
    Stop(); // the sound ends with the program
}

bool ProcessSound::Playing() const
{
    return m_playing && m_playing->state() != QProcess::NotRunning;
}

void ProcessSound::Stop()
{
    if (!m_playing)
        return;
    // A killed player counts as a crash exit, so the finished handler logs a cut-off sound as
    // crashed.
    m_playing->kill();
    // Gives the process up to a second to end before its QProcess is destroyed.
    m_playing->waitForFinished(1000);
    m_playing.reset();
}

void ProcessSound::PlayFile(const QString& path)
{
    Stop(); // a new sound replaces the one playing
    if (path.isEmpty())
        return;
    if (!LooksLikeWav(path)) {
        qCDebug(lcPlatform) << "sound: not a WAV file, kept silent:" << path;
        return; // silence, never a default sound
    }
    // The outer optional tells whether the search was made, the inner one whether it found a
    // player; a failed search isn't repeated.
    if (!m_found) {
        m_found.emplace();
        for (const Player& player : m_players) {
            const QString program = QStandardPaths::findExecutable(player.program);
            if (!program.isEmpty()) {
                *m_found = Player{program, player.options};
                qCDebug(lcPlatform) << "sound: playing with" << program;
                break;
            }
        }
    }
    if (!*m_found) {
        qCDebug(lcPlatform) << "sound: no player found, kept silent";
        return;
    }
    m_playing = std::make_unique<QProcess>();
    m_playing->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_playing->setStandardOutputFile(QProcess::nullDevice());
    // An absolute path can't be taken for an option.
    QObject::connect(m_playing.get(), &QProcess::finished, [program = (*m_found)->program](int code, QProcess::ExitStatus status) {
        qCDebug(lcPlatform) << "sound:" << program << (status == QProcess::NormalExit ? "ended with" : "crashed,") << code;
    });
    m_playing->start((*m_found)->program,
                     QStringList((*m_found)->options) << QFileInfo(path).absoluteFilePath());
}
