#include "platform/PrivateLibrary.h"

#include <QFile>

#include <dlfcn.h>

bool PrivateLibrary::Load(const QString& path)
{
    Unload();
    // Local: its symbols do not resolve anyone else's, so nothing outside points into it.
    m_handle = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!m_handle) {
        const char* why = dlerror();
        m_error = why ? QString::fromLocal8Bit(why) : path;
        return false;
    }
    m_error.clear();
    return true;
}

void* PrivateLibrary::Symbol(const char* name) const
{
    return m_handle ? dlsym(m_handle, name) : nullptr;
}

void PrivateLibrary::Unload()
{
    if (m_handle)
        dlclose(m_handle);
    m_handle = nullptr;
}
