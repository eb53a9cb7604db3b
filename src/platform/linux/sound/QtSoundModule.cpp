// The sound module: QSoundEffect behind the Sound interface, loaded by ModuleSound.
#include "platform/Sound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <memory>

namespace {
class QtSound final : public Sound {
public:
    void PlayFile(const QString& path) override
    {
        if (!m_effect)
            m_effect = std::make_unique<QSoundEffect>();
        m_effect->stop(); // a new sound replaces the one playing
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            m_effect->setSource(QUrl());
            return;
        }
        m_effect->setSource(QUrl::fromLocalFile(path));
        m_effect->play(); // starts once loaded; a file that is not a WAV stays silent
    }

private:
    std::unique_ptr<QSoundEffect> m_effect;
};
} // namespace

extern "C" Q_DECL_EXPORT Sound* tidewell_create_sound()
{
    return new QtSound;
}
