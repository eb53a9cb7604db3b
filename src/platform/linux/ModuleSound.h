#pragma once

#include "platform/Sound.h"

#include <QLibrary>

#include <memory>

// Sound from a module loaded at the first play: the multimedia libraries it needs are heavy
// and only some runs ever play a sound.
class ModuleSound final : public Sound {
public:
    explicit ModuleSound(QString modulePath);
    ~ModuleSound() override;

    void PlayFile(const QString& path) override;

    // The name of the factory function that the module exports.
    static constexpr char kFactory[] = "tidewell_create_sound";

private:
    QString m_modulePath;
    bool m_tried = false;
    QLibrary m_library;
    std::unique_ptr<Sound> m_player;
};
