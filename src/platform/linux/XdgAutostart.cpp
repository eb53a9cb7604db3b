#include "XdgAutostart.h"

#include "PlatformLog.h"
#include "core/StartupPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {
// Characters that make an argument of the Exec key need quotes.
const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#`()");

// The executable as the one argument of the Exec key: "%" doubled (field codes start with it),
// quoted with `"`, `` ` ``, `$` and `\` escaped where a reserved character needs quotes, and
// then escaped as every string value is (backslash, tab, newline, carriage return), since a
// reader undoes that first. Empty when the path holds a control character that no escape
// can carry.
QString ExecArgument(const QString& path)
{
    QString arg = path;
    arg.replace(QLatin1Char('%'), QStringLiteral("%%"));
    if (std::any_of(arg.cbegin(), arg.cend(), [](QChar c) { return kReserved.contains(c); })) {
        QString quoted;
        for (QChar c : arg) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
                || c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        arg = QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    QString value;
    for (QChar c : arg) {
        switch (c.unicode()) {
        case '\\': value += QStringLiteral("\\\\"); break;
        case '\t': value += QStringLiteral("\\t"); break;
        case '\n': value += QStringLiteral("\\n"); break;
        case '\r': value += QStringLiteral("\\r"); break;
        default:
            if (c.category() == QChar::Other_Control)
                return {};
            value += c;
        }
    }
    return value;
}
} // namespace

QString AutostartEntryText(const QString& executablePath)
{
    const QString exec = ExecArgument(executablePath);
    if (exec.isEmpty())
        return {};
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tidewell\n"
                          "Comment=Shows the month on the desktop and reminds you of your items at their time\n"
                          "Exec=%1\n"
                          "Icon=tidewell\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(exec);
}

QString XdgAutostart::EntryPath()
{
    return ConfigHome(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath())
        + QStringLiteral("/autostart/tidewell.desktop");
}

bool XdgAutostart::IsEnabled() const
{
    return QFileInfo(EntryPath()).isFile();
}

bool XdgAutostart::SetEnabled(bool on, AutostartFailure* error)
{
    using Cause = AutostartFailure::Cause;
    const QString path = EntryPath();
    const auto fail = [&](Cause cause, const QString& why = {}) {
        qCDebug(lcPlatform) << "autostart:" << (on ? "writing" : "removing") << path << "failed:" << int(cause) << why;
        if (error)
            *error = {on, path, cause, why};
        return false;
    };

    if (!on) {
        QFile entry(path);
        if (IsEnabled() && !entry.remove())
            return fail(Cause::File, entry.errorString());
        return true;
    }

    const QString executable = QCoreApplication::applicationFilePath();
    if (executable.isEmpty())
        return fail(Cause::NoProgramPath);
    const QString text = AutostartEntryText(executable);
    if (text.isEmpty())
        return fail(Cause::ControlCharacter);
    // Made when missing; when that fails, opening the file below says why.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return fail(Cause::File, out.errorString());
    out.write(text.toUtf8());
    if (!out.commit())
        return fail(Cause::File, out.errorString());
    qCDebug(lcPlatform) << "autostart: wrote" << path;
    return true;
}
