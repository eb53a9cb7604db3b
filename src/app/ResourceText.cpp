/*
 * Reads menu and string-table resources from text, line by line, with anchored patterns that each
 * line must match whole. Both parsers first cut comments and outer blanks, then undo the quoting
 * of the captured texts. They differ on bad input: the menu parser refuses the whole text, while
 * the string-table parser passes over lines it does not know.
 */
#include "ResourceText.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
QString Unquote(const QString& s)
{
    // Drops the outer quotes, which the patterns guarantee, then halves doubled ones: "a ""b"""
    // becomes a "b".
    return s.mid(1, s.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
}

QString StripComment(const QString& line)
{
    const qsizetype at = line.indexOf(QStringLiteral("//"));
    return (at < 0 ? line : line.left(at)).trimmed();
}
} // namespace

std::optional<MenuResource> ParseMenuResource(const QString& text)
{
    // Inside the quotes, a quote counts only when doubled, so a single one ends the text.
    static const QRegularExpression popup(QStringLiteral(R"(^POPUP\s+("(?:[^"]|"")*")$)"));
    static const QRegularExpression item(QStringLiteral(R"(^MENUITEM\s+("(?:[^"]|"")*")\s*,\s*(\d+)$)"));
    static const QRegularExpression separator(QStringLiteral(R"(^MENUITEM\s+SEPARATOR$)"));

    MenuResource menu;
    bool inPopup = false;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = StripComment(raw);
        if (line.isEmpty())
            continue;
        if (const auto m = popup.match(line); m.hasMatch() && !inPopup) {
            // popupTexts and popups grow together: the same index in both means the same popup.
            menu.popupTexts << Unquote(m.captured(1));
            menu.popups << QList<MenuEntry>{};
            inPopup = true;
        } else if (const auto i = item.match(line); i.hasMatch() && inPopup) {
            menu.popups.last() << MenuEntry{Unquote(i.captured(1)), i.captured(2).toInt(), false};
        } else if (separator.match(line).hasMatch() && inPopup) {
            menu.popups.last() << MenuEntry{QString(), 0, true};
        } else if (line == QLatin1String("END") && inPopup) {
            inPopup = false;
        } else {
            // Also reached by a known line in the wrong place, such as a popup inside a popup or
            // an item outside one.
            return std::nullopt;
        }
    }
    // The last popup was never closed by END.
    if (inPopup)
        return std::nullopt;
    return menu;
}

// When a number occurs twice, the later line replaces the earlier text.
QMap<int, QString> ParseStringTable(const QString& text)
{
    static const QRegularExpression entry(QStringLiteral(R"(^(\d+)\s+("(?:[^"]|"")*")$)"));
    QMap<int, QString> table;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        if (const auto m = entry.match(StripComment(raw)); m.hasMatch())
            table.insert(m.captured(1).toInt(), Unquote(m.captured(2)));
    }
    return table;
}
