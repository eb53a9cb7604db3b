#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include "core/ResourceText.h"

// Numbers of the program's icons, bitmaps and strings.
enum ResourceId : int {
    IDR_MAINFRAME = 128, // the program's icon, 32 and 16 pixels
    IDI_TRAY = 132,      // the logo at 16 pixels; also string 132, the program's name
    IDR_TRAY_MENU = 133, // the tray icon's number and its menu
    IDI_REMIND = 146,
    IDI_CHECK_ITEMS = 147,
    IDB_BACKGROUND = 153,
};

// A null icon for an unknown number.
QIcon ResourceIcon(int id);

// A null pixmap for an unknown number.
QPixmap ResourceBitmap(int id);

// An empty string for an unknown number.
QString ResourceString(int id);

// Menu resource `id`, read afresh at every call; nothing when there is no such menu.
std::optional<MenuResource> LoadMenuResource(int id);
