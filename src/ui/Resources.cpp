#include "Resources.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

namespace {
// Read with the format named and detection off: otherwise Qt loads every image plugin it
// has to ask each whether it knows the file.
QPixmap Load(const QString& path, const char* format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QPixmap Png(const char* name)
{
    return Load(QStringLiteral(":/icons/") + QLatin1String(name), "PNG");
}
} // namespace

QIcon ResourceIcon(int id)
{
    QIcon icon;
    switch (id) {
    case IDR_MAINFRAME:
        icon.addPixmap(Png("tidewell-32.png"));
        icon.addPixmap(Png("tidewell-16.png"));
        break;
    case IDI_TRAY:
        icon.addPixmap(Png("tidewell-16.png"));
        break;
    case IDI_REMIND:
        icon.addPixmap(Png("reminder.png"));
        break;
    case IDI_CHECK_ITEMS:
        icon.addPixmap(Png("notebook.png"));
        break;
    default:
        break;
    }
    return icon;
}

QPixmap ResourceBitmap(int id)
{
    return id == IDB_BACKGROUND ? Load(QStringLiteral(":/bitmaps/background.bmp"), "BMP") : QPixmap();
}

namespace {
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

QString ResourceString(int id)
{
    static const QMap<int, QString> table = ParseStringTable(ReadText(QStringLiteral(":/strings.txt")));
    // The table keeps the English text; the user's language is looked up at each use, under
    // the context that tools/resource_texts.sh gives the translators.
    return QCoreApplication::translate("Resources", table.value(id).toUtf8().constData());
}

std::optional<MenuResource> LoadMenuResource(int id)
{
    const QString text = ReadText(QStringLiteral(":/menus/%1.menu").arg(id));
    if (text.isEmpty())
        return std::nullopt;
    std::optional<MenuResource> menu = ParseMenuResource(text);
    if (menu) {
        for (QList<MenuEntry>& popup : menu->popups)
            for (MenuEntry& entry : popup)
                if (!entry.separator)
                    entry.text = QCoreApplication::translate("Resources", entry.text.toUtf8().constData());
    }
    return menu;
}
