#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include "IniProfile.h"

#include "app/Utf8Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <limits>
#include <string>

#include <sys/stat.h>

namespace {
constexpr qsizetype kMaxStringBytes = 4095;

std::unique_ptr<CSimpleIniA> NewIni()
{
    auto ini = std::make_unique<CSimpleIniA>(/*isUtf8*/ true, /*multiKey*/ false,
                                             /*multiLine*/ false);
    ini->SetSpaces(false); // "Font Name=Arial", as Windows profiles are written
    return ini;
}

bool IsIniText(const QByteArray& data)
{
    if (data.contains('\0'))
        return false;
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = decoder(data);
    return !decoder.hasError();
}

// Leading blanks, an optional sign, then decimal digits; anything after them is ignored.
std::optional<int> ParseInt(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype end = (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) ? 1 : 0;
    const qsizetype digitsStart = end;
    while (end < t.size() && t.at(end).isDigit() && t.at(end).unicode() < 128)
        ++end;
    if (end == digitsStart)
        return std::nullopt;
    bool ok = false;
    const qlonglong value = t.left(end).toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}
enum class FileState { Missing, Unreadable, NotIniText, Loaded };

FileState Load(const QString& path, CSimpleIniA& ini)
{
    QFile file(path);
    if (!file.exists())
        return FileState::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return FileState::Unreadable;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileState::Unreadable;
    if (!IsIniText(data) || ini.LoadData(data.constData(), static_cast<size_t>(data.size())) < 0) {
        ini.Reset();
        return FileState::NotIniText;
    }
    return FileState::Loaded;
}
} // namespace

struct IniProfile::Parsed {
    std::unique_ptr<CSimpleIniA> ini = NewIni();
};

IniProfile::IniProfile(QString filePath) : m_filePath(std::move(filePath)) {}


std::optional<QString> IniProfile::Read(const QString& section, const QString& key) const
{
    struct stat info {};
    if (::stat(QFile::encodeName(m_filePath).constData(), &info) != 0) {
        m_parsed.reset();
        return std::nullopt;
    }
    const Stamp stamp{static_cast<quint64>(info.st_ino), static_cast<qint64>(info.st_size),
                      info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec,
                      info.st_ctim.tv_sec * 1000000000LL + info.st_ctim.tv_nsec};
    if (!m_parsed || stamp != m_parsedStamp) {
        auto parsed = std::make_shared<Parsed>();
        if (Load(m_filePath, *parsed->ini) != FileState::Loaded) {
            m_parsed.reset();
            return std::nullopt;
        }
        m_parsed = std::move(parsed);
        m_parsedStamp = stamp;
    }
    const char* value = m_parsed->ini->GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
    if (value == nullptr)
        return std::nullopt;
    return QString::fromUtf8(value);
}

int IniProfile::GetProfileInt(const QString& section, const QString& key, int defaultValue) const
{
    const auto text = Read(section, key);
    if (!text)
        return defaultValue;
    return ParseInt(*text).value_or(defaultValue);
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
    // A file that is not INI text is replaced; one that could not be read is kept, since
    // it may hold settings that a retry would see.
    const auto ini = NewIni();
    if (Load(m_filePath, *ini) == FileState::Unreadable)
        return false;
    if (ini->SetValue(section.toUtf8().constData(), key.toUtf8().constData(),
                      value.toUtf8().constData())
        < 0)
        return false;
    std::string text;
    if (ini->Save(text) < 0)
        return false;

    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        return false;
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}
