#pragma once

#include "platform/FileStamp.h"
#include "platform/Profile.h"

#include <chrono>
#include <memory>
#include <optional>

// The profile as an INI file. Every call looks at the file: its parsed text is reused only
// while the file is the very same (inode, size, change and modification times), so another
// writer's change is seen at once. Reads closer together than `sameMoment` (the keys of one
// check) share one look; the program's own writes are seen at the next read all the same. The file is read as UTF-8, or as Latin-1 when it is not
// valid UTF-8 (a hand edit in an older editor). A write sets one line and keeps every other
// byte, and replaces the file atomically. A file that is unreadable, not a regular file, or
// not INI text (it holds a NUL byte) reads as empty. A write replaces a file that is not INI
// text, but never one it could not read.
class IniProfile final : public Profile {
public:
    explicit IniProfile(QString filePath, std::chrono::milliseconds sameMoment = {});

    const QString& FilePath() const { return m_filePath; }
    // How often the file was read and parsed.
    int FileReads() const { return m_fileReads; }

    int GetProfileInt(const QString& section, const QString& key, int defaultValue) const override;
    QString GetProfileString(const QString& section, const QString& key,
                             const QString& defaultValue) const override;
    bool WriteProfileInt(const QString& section, const QString& key, int value) override;
    bool WriteProfileString(const QString& section, const QString& key,
                            const QString& value) override;
    std::optional<FileStamp> Stamp() const override { return StampOf(m_filePath); }

private:
    std::optional<QString> Read(const QString& section, const QString& key) const;
    // The file as it is now, parsed again only when it changed.
    void Refresh() const;

    struct Parsed;
    QString m_filePath;
    std::chrono::milliseconds m_sameMoment;
    mutable std::shared_ptr<const Parsed> m_parsed; // the file as last read
    mutable FileStamp m_parsedStamp;
    mutable bool m_parsedSettled = false; // the file may not change unseen under that stamp
    mutable std::optional<std::chrono::steady_clock::time_point> m_lookedAt;
    mutable int m_fileReads = 0;
};
