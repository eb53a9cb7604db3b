#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include "IniProfile.h"

#include "IniLineEditor.h"
#include "core/ProfileInt.h"
#include "core/Utf8Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr qsizetype kMaxStringBytes = 4095;
constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");

std::unique_ptr<CSimpleIniA> NewIni()
{
    return std::make_unique<CSimpleIniA>(/*isUtf8*/ true, /*multiKey*/ false, /*multiLine*/ false);
}

// How the profile file's bytes are to be taken. A file that is not UTF-8 was written by hand
// in Latin-1, whose every byte is a character, so it is read rather than lost. Only a NUL
// byte, which no INI text holds (binary files and UTF-16 text do), makes it unreadable as
// INI text.
enum class FileState { Missing, Unreadable, NotIniText, Utf8, Latin1 };

struct FileText {
    FileState state = FileState::Missing;
    QByteArray bytes;
};

bool IsUtf8(QByteArrayView data)
{
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = decoder(data);
    return !decoder.hasError();
}

bool FitsLatin1(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

bool IsAscii(QByteArrayView data)
{
    for (const char c : data) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// A UTF-8 mark in front of text edited later in Latin-1 still only marks the start.
QByteArray Latin1ToUtf8(const QByteArray& data)
{
    const qsizetype mark = data.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0;
    return data.first(mark) + QString::fromLatin1(data.sliced(mark)).toUtf8();
}

FileText ReadFile(const QString& path)
{
    // Opened without blocking and read only when it is a regular file: a FIFO or a device in
    // the profile's place would otherwise stop the program at its first read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return {missing ? FileState::Missing : FileState::Unreadable, {}};
    }
    struct stat info {};
    QFile file;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {FileState::Unreadable, {}};
    }
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {FileState::Unreadable, {}};
    if (data.contains('\0'))
        return {FileState::NotIniText, {}};
    const FileState state = IsUtf8(data) ? FileState::Utf8 : FileState::Latin1;
    return {state, std::move(data)};
}

// The file with `key` set, in the file's own encoding where it can hold the value. A value
// that Latin-1 cannot hold turns the whole file into UTF-8, every line keeping its text;
// so does one whose bytes would make the file read as UTF-8 and change its other lines.
std::optional<QByteArray> WithValue(const FileText& file, const QString& section,
                                    const QString& key, const QString& value)
{
    if (file.state == FileState::Latin1) {
        if (FitsLatin1(section) && FitsLatin1(key) && FitsLatin1(value)) {
            auto edited =
                SetIniValue(file.bytes, section.toLatin1(), key.toLatin1(), value.toLatin1());
            if (!edited || !IsUtf8(*edited) || IsAscii(*edited))
                return edited;
        }
        return SetIniValue(Latin1ToUtf8(file.bytes), section.toUtf8(), key.toUtf8(),
                           value.toUtf8());
    }
    // A file that is not INI text is replaced, as the settings could not be kept anyway.
    const QByteArray base = file.state == FileState::Utf8 ? file.bytes : QByteArray();
    return SetIniValue(base, section.toUtf8(), key.toUtf8(), value.toUtf8());
}

// A value as the reader gives it back: without the blanks around it (SimpleIni's blanks).
QString Unpadded(const QString& value)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    qsizetype from = 0;
    qsizetype to = value.size();
    while (from < to && blank(value[from]))
        ++from;
    while (to > from && blank(value[to - 1]))
        --to;
    return value.mid(from, to - from);
}

// Whether the reader gets the value back from the text about to be written. A hand-edited
// line the editor and SimpleIni take apart differently (a "[" with no "]" swallows the line
// after it) would otherwise make a write that is never read.
bool ReadsBack(const QByteArray& text, const QString& section, const QString& key, const QString& value)
{
    const QByteArray utf8 = IsUtf8(text) ? text : Latin1ToUtf8(text);
    const std::unique_ptr<CSimpleIniA> ini = NewIni();
    if (ini->LoadData(utf8.constData(), static_cast<size_t>(utf8.size())) < 0)
        return false;
    const char* read = ini->GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
    QString written = value;
    written.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return read && QString::fromUtf8(read) == Unpadded(written);
}

bool Load(const QString& path, CSimpleIniA& ini)
{
    const FileText file = ReadFile(path);
    switch (file.state) {
    case FileState::Utf8:
        return ini.LoadData(file.bytes.constData(), static_cast<size_t>(file.bytes.size())) >= 0;
    case FileState::Latin1: {
        const QByteArray utf8 = Latin1ToUtf8(file.bytes);
        return ini.LoadData(utf8.constData(), static_cast<size_t>(utf8.size())) >= 0;
    }
    default:
        return false;
    }
}
} // namespace

IniProfile::IniProfile(QString filePath) : m_filePath(std::move(filePath)) {}

std::optional<QString> IniProfile::Read(const QString& section, const QString& key) const
{
    const std::unique_ptr<CSimpleIniA> ini = NewIni();
    if (!Load(m_filePath, *ini))
        return std::nullopt;
    const char* value = ini->GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
    if (value == nullptr)
        return std::nullopt;
    return QString::fromUtf8(value);
}

QMap<QString, QString> IniProfile::GetProfileStrings(const QString& section, const QStringList& keys) const
{
    QMap<QString, QString> values;
    const std::unique_ptr<CSimpleIniA> ini = NewIni();
    if (!Load(m_filePath, *ini))
        return values;
    const QByteArray sectionName = section.toUtf8();
    for (const QString& key : keys) {
        if (const char* value = ini->GetValue(sectionName.constData(), key.toUtf8().constData(), nullptr))
            values.insert(key, Utf8Prefix(QString::fromUtf8(value), kMaxStringBytes));
    }
    return values;
}

int IniProfile::GetProfileInt(const QString& section, const QString& key, int defaultValue) const
{
    const auto text = Read(section, key);
    if (!text)
        return defaultValue;
    return ProfileInt(*text).value_or(defaultValue);
}

QString IniProfile::GetProfileString(const QString& section, const QString& key,
                                     const QString& defaultValue) const
{
    return Utf8Prefix(Read(section, key).value_or(defaultValue), kMaxStringBytes);
}

bool IniProfile::WriteProfileInt(const QString& section, const QString& key, int value)
{
    return WriteProfileString(section, key, QString::number(value));
}

bool IniProfile::WriteProfileString(const QString& section, const QString& key,
                                    const QString& value)
{
    // A file that could not be read is kept, since it may hold settings that a retry would see.
    const FileText file = ReadFile(m_filePath);
    if (file.state == FileState::Unreadable)
        return false;
    const auto text = WithValue(file, section, key, value);
    if (!text || !ReadsBack(*text, section, key, value))
        return false;

    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        return false;
    QSaveFile out(m_filePath);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(*text);
    return out.commit();
}
