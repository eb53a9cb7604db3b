#pragma once

#include <QString>

// A shared library loaded through a handle of its own. Unloading gives back only this
// handle's hold: the code stays mapped while anything else in the program (Qt's plug-in
// loader among them) still holds the same file, and leaves once nothing does.
class PrivateLibrary {
public:
    PrivateLibrary() = default;
    ~PrivateLibrary() { Unload(); }
    PrivateLibrary(const PrivateLibrary&) = delete;
    PrivateLibrary& operator=(const PrivateLibrary&) = delete;

    // False when the file cannot be loaded; ErrorString() tells why.
    bool Load(const QString& path);
    bool IsLoaded() const { return m_handle != nullptr; }
    // The address of an exported symbol, or null.
    void* Symbol(const char* name) const;
    void Unload();
    const QString& ErrorString() const { return m_error; }

private:
    void* m_handle = nullptr;
    QString m_error;
};
