#include "ModuleSound.h"

ModuleSound::ModuleSound(QString modulePath) : m_modulePath(std::move(modulePath)) {}

ModuleSound::~ModuleSound()
{
    m_player.reset(); // before the module's code goes
}

void ModuleSound::PlayFile(const QString& path)
{
    if (!m_tried) {
        m_tried = true;
        m_library.setFileName(m_modulePath);
        using Factory = Sound* (*)();
        if (const auto create = reinterpret_cast<Factory>(m_library.resolve(kFactory)))
            m_player.reset(create());
    }
    if (m_player)
        m_player->PlayFile(path); // without the module the program stays silent
}
