#pragma once

#include "platform/Profile.h"

#include <optional>

// The profile as an INI file, read afresh at every call (no cache: another writer's change
// is seen at once). A write replaces the file atomically and keeps its other keys, sections
// and comments. A file that is unreadable or not INI text reads as empty. A write replaces a
// file that is not INI text, but never one it could not read.
class IniProfile final : public Profile {
public:
    explicit IniProfile(QString filePath);

    const QString& FilePath() const { return m_filePath; }

    int GetProfileInt(const QString& section, const QString& key, int defaultValue) const override;
    QString GetProfileString(const QString& section, const QString& key,
                             const QString& defaultValue) const override;
    bool WriteProfileInt(const QString& section, const QString& key, int value) override;
    bool WriteProfileString(const QString& section, const QString& key,
                            const QString& value) override;

private:
    std::optional<QString> Read(const QString& section, const QString& key) const;

    QString m_filePath;
};
