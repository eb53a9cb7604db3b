#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// One reminder: its texts as the item table holds them, and the row that holds it. Items are
// equal when they say the same; where they are stored is not part of that.
struct Item {
    QString date;    // DateKey
    QString time;    // TimeKey
    QString title;
    QString matter;  // details
    QString wave;    // sound file, or empty
    QString prepare; // repeat rule, or empty
    qint64 rowId = 0; // 0: not read from the store

    // The day of `date`; invalid when it is not a DateKey.
    QDate Day() const;

    friend bool operator==(const Item& a, const Item& b)
    {
        return a.date == b.date && a.time == b.time && a.title == b.title && a.matter == b.matter
            && a.wave == b.wave && a.prepare == b.prepare;
    }
};

// The most of a text that is shown, in UTF-8 bytes, as the item table's readers have always
// been given: another program may store more.
constexpr qsizetype kMaxShownTextBytes = 255;

// Oldest first (by day, then time); items of the same minute keep the store's order.
void SortOldestFirst(std::vector<Item>& items);

// The popup's text for an item: its time, "--", its details (its title when it has no
// details), cut to kMaxShownTextBytes; an item of an earlier day than `today` names its day first
// ("12-31-2026 23:59--details").
QString ReminderText(const Item& item, const QDate& today);

// What the popup leads with, above its text: the item's title when it has details too (an
// event from a calendar is known by its title, its details are often only a place), cut to
// kMaxShownTextBytes; empty when the text already is the title or there is none.
QString ReminderHeading(const Item& item);

// What tells a shown item apart from others, by its contents rather than its row id: a file
// replaced while the program runs may give the same row id to another item.
QStringList ItemIdentity(const Item& item);
