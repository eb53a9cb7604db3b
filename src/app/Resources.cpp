#include "Resources.h"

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

QString ResourceString(int id)
{
    return id == IDI_TRAY ? QStringLiteral("Tidewell") : QString();
}
