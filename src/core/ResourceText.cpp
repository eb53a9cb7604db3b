/*
 * Reads menus and string tables from their text form, line by line. Both parsers strip comments
 * first, then hand a view of the line to small readers that take tokens off its front. The menu
 * parser gives up at the first line that does not fit, while the string table parser passes over
 * such lines.
 */
#include "ResourceText.h"

#include <QStringList>
#include <QStringView>

namespace {
// Needs the text with both outer quotes, as TakeQuoted gives it.
QString Unquote(const QString& s)
{
    return s.mid(1, s.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
}

// Trimming also removes the carriage return that splitting at '\n' leaves on lines ending in
// "\r\n".
QString StripComment(const QString& line)
{
    const qsizetype at = line.indexOf(QStringLiteral("//"));
    return (at < 0 ? line : line.left(at)).trimmed();
}

// A line is read by taking its tokens off the front; each step fails without taking anything.
// (Plain scanning: a regular expression engine here would be mapped for these few lines.)
bool TakeWord(QStringView& rest, QLatin1String word)
{
    if (!rest.startsWith(word))
        return false;
    rest = rest.sliced(word.size());
    return true;
}

// One blank or more when `required`, else any number.
bool TakeBlanks(QStringView& rest, bool required)
{
    qsizetype n = 0;
    while (n < rest.size() && rest.at(n).isSpace())
        ++n;
    rest = rest.sliced(n);
    return n > 0 || !required;
}

// A quoted text, a doubled quote standing for one; given with its quotes.
std::optional<QString> TakeQuoted(QStringView& rest)
{
    if (!rest.startsWith(QLatin1Char('"')))
        return std::nullopt;
    for (qsizetype i = 1; i < rest.size(); ++i) {
        if (rest.at(i) != QLatin1Char('"'))
            continue;
        // A doubled quote is stepped over as a pair, or its second half would pass for the closing
        // one. In "a""b" the scan skips from the first inner quote to b and ends at the last
        // quote.
        if (i + 1 < rest.size() && rest.at(i + 1) == QLatin1Char('"')) {
            ++i;
            continue;
        }
        const QString quoted = rest.first(i + 1).toString();
        rest = rest.sliced(i + 1);
        return quoted;
    }
    return std::nullopt;
}

// Takes digits only, so a sign is no number. A value too large for int reads as 0.
std::optional<int> TakeNumber(QStringView& rest)
{
    qsizetype n = 0;
    while (n < rest.size() && rest.at(n).isDigit())
        ++n;
    if (n == 0)
        return std::nullopt;
    const int value = rest.first(n).toInt();
    rest = rest.sliced(n);
    return value;
}

// POPUP "text"
std::optional<QString> PopupLine(QStringView rest)
{
    if (!TakeWord(rest, QLatin1String("POPUP")) || !TakeBlanks(rest, true))
        return std::nullopt;
    auto text = TakeQuoted(rest);
    return rest.isEmpty() ? text : std::nullopt;
}

// MENUITEM "text", id
std::optional<MenuEntry> ItemLine(QStringView rest)
{
    if (!TakeWord(rest, QLatin1String("MENUITEM")) || !TakeBlanks(rest, true))
        return std::nullopt;
    // "MENUITEM SEPARATOR" fails here for want of a quote, which lets ParseMenuResource go on to
    // SeparatorLine.
    const auto text = TakeQuoted(rest);
    if (!text || !TakeBlanks(rest, false) || !TakeWord(rest, QLatin1String(",")) || !TakeBlanks(rest, false))
        return std::nullopt;
    const auto id = TakeNumber(rest);
    if (!id || !rest.isEmpty())
        return std::nullopt;
    return MenuEntry{Unquote(*text), *id, false};
}

// MENUITEM SEPARATOR
bool SeparatorLine(QStringView rest)
{
    return TakeWord(rest, QLatin1String("MENUITEM")) && TakeBlanks(rest, true)
        && TakeWord(rest, QLatin1String("SEPARATOR")) && rest.isEmpty();
}
} // namespace

// popupTexts and popups grow together, so an index means the same popup in both. Text with only
// blanks and comments gives an empty menu, not a failure.
std::optional<MenuResource> ParseMenuResource(const QString& text)
{
    MenuResource menu;
    bool inPopup = false;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = StripComment(raw);
        if (line.isEmpty())
            continue;
        // A POPUP inside an open popup matches no branch and fails the whole text: popups do not
        // nest.
        if (const auto popup = PopupLine(line); popup && !inPopup) {
            menu.popupTexts << Unquote(*popup);
            menu.popups << QList<MenuEntry>{};
            inPopup = true;
        } else if (const auto item = ItemLine(line); item && inPopup) {
            menu.popups.last() << *item;
        } else if (SeparatorLine(line) && inPopup) {
            menu.popups.last() << MenuEntry{QString(), 0, true};
        } else if (line == QLatin1String("END") && inPopup) {
            inPopup = false;
        } else {
            return std::nullopt;
        }
    }
    // The last popup still needs its END.
    if (inPopup)
        return std::nullopt;
    return menu;
}

QMap<int, QString> ParseStringTable(const QString& text)
{
    // id "text"
    QMap<int, QString> table;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = StripComment(raw);
        // The view points into `line`, which must outlive it.
        QStringView rest(line);
        const auto id = TakeNumber(rest);
        if (!id || !TakeBlanks(rest, true))
            continue;
        // An id given twice keeps its last text.
        if (const auto quoted = TakeQuoted(rest); quoted && rest.isEmpty())
            table.insert(*id, Unquote(*quoted));
    }
    return table;
}
