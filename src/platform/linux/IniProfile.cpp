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

IniProfile::IniProfile(QString filePath) : m_filePath(std::move(filePath)) {}


std::optional<QString> IniProfile::Read(const QString& section, const QString& key) const
{
    const auto ini = NewIni();
    if (Load(m_filePath, *ini) != FileState::Loaded)
        return std::nullopt;
    const char* value = ini->GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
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
