#include "Resources.h"

QIcon ResourceIcon(int id)
{
    QIcon icon;
    switch (id) {
    case IDR_MAINFRAME:
        icon.addFile(QStringLiteral(":/icons/tidewell-32.png"), QSize(32, 32));
        icon.addFile(QStringLiteral(":/icons/tidewell-16.png"), QSize(16, 16));
        break;
    case IDI_TRAY:
        icon.addFile(QStringLiteral(":/icons/tidewell-16.png"), QSize(16, 16));
        break;
    case IDI_REMIND:
        icon.addFile(QStringLiteral(":/icons/reminder.png"), QSize(32, 32));
        break;
    case IDI_CHECK_ITEMS:
        icon.addFile(QStringLiteral(":/icons/notebook.png"), QSize(32, 32));
        break;
    default:
        break;
    }
    return icon;
}

QPixmap ResourceBitmap(int id)
{
    return id == IDB_BACKGROUND ? QPixmap(QStringLiteral(":/bitmaps/background.bmp")) : QPixmap();
}

QString ResourceString(int id)
{
    return id == IDI_TRAY ? QStringLiteral("Tidewell") : QString();
}
