#pragma once

#include "platform/Profile.h"

#include <memory>
#include <optional>

// The profile as an INI file. Every call looks at the file: its parsed text is reused only
// while the file is the very same (inode, size, change and modification times), so another
// writer's change is seen at once. A write replaces the file atomically and keeps its other keys, sections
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

    struct Stamp {
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };

    struct Parsed;
    QString m_filePath;
    mutable std::shared_ptr<const Parsed> m_parsed; // the file as last read
    mutable Stamp m_parsedStamp;
};
