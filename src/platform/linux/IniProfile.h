#pragma once

#include "platform/Profile.h"

#include <optional>

// The profile as an INI file. Every call reads the file (a few hundred bytes), so another
// writer's change is seen at once. The file is read as UTF-8, or as Latin-1 when it is not
// valid UTF-8 (a hand edit in an older editor). A write sets one line and keeps every other
// byte, and replaces the file atomically. A file that is unreadable, not a regular file, or
// not INI text (it holds a NUL byte) reads as empty. A write replaces a file that is not INI
// text, but never one it could not read.
class IniProfile final : public Profile {
public:
    explicit IniProfile(QString filePath);

    const QString& FilePath() const { return m_filePath; }

    int GetProfileInt(const QString& section, const QString& key, int defaultValue) const override;
    QString GetProfileString(const QString& section, const QString& key,
                             const QString& defaultValue) const override;
    QMap<QString, QString> GetProfileStrings(const QString& section, const QStringList& keys) const override;
    bool WriteProfileInt(const QString& section, const QString& key, int value) override;
    bool WriteProfileString(const QString& section, const QString& key,
                            const QString& value) override;

private:
    std::optional<QString> Read(const QString& section, const QString& key) const;

    QString m_filePath;
};
