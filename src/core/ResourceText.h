#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// One entry of a popup menu: a command with its text, or a separator (id 0).
struct MenuEntry {
    QString text;
    int id = 0;
    bool separator = false;
    friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

// A menu resource: its popups, in order, each with its entries.
struct MenuResource {
    QList<QString> popupTexts;
    QList<QList<MenuEntry>> popups;
};

// Reads the text form of a menu resource (POPUP "..." / MENUITEM "text", id /
// MENUITEM SEPARATOR / END; "//" starts a comment). Nothing for malformed text.
std::optional<MenuResource> ParseMenuResource(const QString& text);

// Reads a string table: lines of a number and a double-quoted text.
QMap<int, QString> ParseStringTable(const QString& text);
