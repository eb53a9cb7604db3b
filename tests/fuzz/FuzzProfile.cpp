// The profile: a file as a hand or another program left it, read, and one key written into it.
// The input's first three lines are the section, the key and the value; the rest is the file.
#include "FuzzSupport.h"

#include "platform/linux/IniLineEditor.h"
#include "platform/linux/IniProfile.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>

namespace {
// A folder of the run's own in memory where there is one, removed at a normal end and kept
// beside a finding.
QTemporaryDir& Folder()
{
    static QTemporaryDir shm(QStringLiteral("/dev/shm/tidewell-fuzz-profile-XXXXXX"));
    static QTemporaryDir tmp;
    return shm.isValid() ? shm : tmp;
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzing(argc, argv);
    Folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QList<QByteArray> parts = FuzzBytes(data, size).split('\n');
    if (parts.size() < 4)
        return 0;
    const QByteArray section = parts.takeFirst();
    const QByteArray key = parts.takeFirst();
    const QByteArray value = parts.takeFirst();
    const QByteArray file = parts.join('\n');
    // Sections and keys are the program's own names, and no value it writes holds a NUL.
    if (section.contains('\0') || key.contains('\0') || value.contains('\0'))
        return 0;

    // The editor alone: a text it sets a key in reads back with the same key as before elsewhere.
    if (const std::optional<QByteArray> edited = SetIniValue(file, section, key, value))
        FUZZ_CHECK(SetIniValue(*edited, section, key, value) == edited);

    const QString path = Folder().filePath(QStringLiteral("Tidewell.ini"));
    {
        QFile out(path);
        FUZZ_CHECK(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(file);
    }
    IniProfile profile(path);
    const QString sectionText = QString::fromUtf8(section);
    const QString keyText = QString::fromUtf8(key);
    (void)profile.GetProfileInt(sectionText, keyText, 7);
    (void)profile.GetProfileString(sectionText, keyText, QString());
    const QString valueText = QString::fromUtf8(value);
    if (profile.WriteProfileString(sectionText, keyText, valueText)) {
        // What was written is what the next read gives (a line break in it became a blank;
        // the reader trims the value's blanks).
        QByteArray expected = valueText.toUtf8().replace('\r', ' ').replace('\n', ' ');
        while (!expected.isEmpty() && (expected.front() == ' ' || expected.front() == '\t'))
            expected.remove(0, 1);
        while (!expected.isEmpty() && (expected.back() == ' ' || expected.back() == '\t'))
            expected.chop(1);
        const QString read = profile.GetProfileString(sectionText, keyText, QStringLiteral("\x01unset"));
        if (read.toUtf8() != expected && expected.size() <= 4000) {
            std::fprintf(stderr, "wrote [%s] %s=%s, read back %s\n", section.constData(), key.constData(),
                         valueText.toUtf8().constData(), read.toUtf8().constData());
            FUZZ_CHECK(read.toUtf8() == expected);
        }
    }
    return 0;
}
