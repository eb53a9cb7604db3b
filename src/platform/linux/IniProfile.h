#pragma once

#include "platform/Profile.h"

#include <memory>
#include <optional>

// The profile as an INI file. Every call looks at the file: its parsed text is reused only
// while the file is the very same (inode, size, change and modification times), so another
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
