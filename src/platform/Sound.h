#pragma once

#include <QString>

// Plays WAV files by path.
class Sound {
public:
    virtual ~Sound() = default;
    // Starts the file and returns at once; a new sound replaces the one playing. A missing,
    // empty or unplayable path gives silence, never a default sound.
    virtual void PlayFile(const QString& path) = 0;
};
