#pragma once

#include "platform/Sound.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

class QProcess;

// Plays a WAV file through the desktop's command-line player (PipeWire's, PulseAudio's or
// ALSA's, whichever is there), started in the background. Nothing is loaded into the
// program, and a player that fails can't take the program with it.
class ProcessSound final : public Sound {
public:
    struct Player {
        QString program;
        QStringList options; // given before the file
    };
    static QList<Player> DesktopPlayers();

    explicit ProcessSound(QList<Player> players = DesktopPlayers());
    ~ProcessSound() override;

    void PlayFile(const QString& path) override;

    // Whether a sound is playing now.
    bool Playing() const;

private:
    void Stop();

    QList<Player> m_players;
    std::optional<std::optional<Player>> m_found; // searched once, at the first play
    std::unique_ptr<QProcess> m_playing;
};

// True when the file starts like a RIFF WAVE file.
bool LooksLikeWav(const QString& path);
