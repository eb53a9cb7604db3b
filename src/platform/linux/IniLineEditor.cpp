/*
 * Edits an INI text by byte offsets instead of parsing and rewriting it. SetIniValue checks the
 * names, splits the text into lines and has KindOf classify each one while it tracks whether the
 * wanted section is open. It then takes one of three ways: replace the key's lines, insert a line
 * into the section, or append a new section. What is not replaced is copied as slices of the
 * input, which is how the other bytes survive.
 */
#include "IniLineEditor.h"

#include <vector>

namespace {
constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");

struct Line {
    qsizetype begin = 0; // first byte of the line's text
    qsizetype end = 0;   // the byte after its text, where its line ending starts
    qsizetype next = 0;  // the byte after its line ending
};

std::vector<Line> SplitLines(QByteArrayView text)
{
    std::vector<Line> lines;
    // The mark is skipped so that a header right behind it is recognised. It belongs to no line
    // but still reaches the output, since copying starts at offset 0.
    qsizetype begin = text.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0;
    while (begin < text.size()) {
        qsizetype end = begin;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        qsizetype next = end;
        // For "a\r\nb" the lines are {0, 1, 3} and {3, 4, 4}. Equal end and next mean a last line
        // without a line ending, which SetIniValue relies on.
        if (next < text.size())
            next += text.sliced(next).startsWith("\r\n") ? 2 : 1;
        lines.push_back({begin, end, next});
        begin = next;
    }
    return lines;
}

QByteArrayView ContentOf(QByteArrayView text, const Line& line)
{
    return text.sliced(line.begin, line.end - line.begin);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView TrimmedLeft(QByteArrayView v)
{
    while (!v.isEmpty() && IsBlank(v.front()))
        v = v.sliced(1);
    return v;
}

QByteArrayView Trimmed(QByteArrayView v)
{
    v = TrimmedLeft(v);
    while (!v.isEmpty() && IsBlank(v.back()))
        v.chop(1);
    return v;
}

// Only ASCII letters fold, as in the profile's reader: Qt's compare would fold Latin-1 too.
bool EqualsIgnoringAsciiCase(QByteArrayView a, QByteArrayView b)
{
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

bool HasLineBreak(QByteArrayView v)
{
    return v.contains('\n') || v.contains('\r');
}

// What a reader makes of one line. A "[" line without "]" ends the section before it: the
// reader files the keys after it under a section that no name reaches.
struct LineKind {
    enum { Other, Section, BrokenSection, Key } kind = Other;
    QByteArrayView name;
};

LineKind KindOf(QByteArrayView line)
{
    line = TrimmedLeft(line);
    if (line.isEmpty() || line.front() == ';' || line.front() == '#')
        return {};
    if (line.front() == '[') {
        const qsizetype close = line.indexOf(']');
        if (close < 0)
            return {LineKind::BrokenSection, {}};
        // Text after the first "]" is ignored: "[ Main ] ; x" is named "Main". "[]" gives an empty
        // name, which no writable section matches.
        return {LineKind::Section, Trimmed(line.sliced(1, close - 1))};
    }
    const qsizetype equals = line.indexOf('=');
    // A line without "=", or with nothing before it, is no key, so it neither matches nor moves
    // the place for a new one.
    if (equals <= 0)
        return {};
    return {LineKind::Key, Trimmed(line.first(equals))};
}

bool IsWritableSection(QByteArrayView section)
{
    // A "]" would end the name early: "a]b" would be read back as "a".
    return !Trimmed(section).isEmpty() && !HasLineBreak(section) && !section.contains(']');
}

bool IsWritableKey(QByteArrayView key)
{
    const QByteArrayView trimmed = Trimmed(key);
    // The first character is tested after trimming because KindOf skips leading blanks too, so "
    // ;x" would come back as a comment.
    return !trimmed.isEmpty() && !HasLineBreak(key) && !key.contains('=')
        && trimmed.front() != ';' && trimmed.front() != '#' && trimmed.front() != '[';
}

QByteArray OneLine(QByteArrayView value)
{
    QByteArray line = value.toByteArray();
    line.replace('\r', ' ');
    line.replace('\n', ' ');
    return line;
}

QByteArrayView FirstLineEnding(QByteArrayView text, const std::vector<Line>& lines)
{
    for (const Line& line : lines) {
        if (line.next > line.end)
            return text.sliced(line.end, line.next - line.end);
    }
    return "\n";
}
} // namespace

std::optional<QByteArray> SetIniValue(QByteArrayView text, QByteArrayView section,
                                      QByteArrayView key, QByteArrayView value)
{
    if (!IsWritableSection(section) || !IsWritableKey(key))
        return std::nullopt;
    section = Trimmed(section);
    key = Trimmed(key);
    const QByteArray newValue = OneLine(value);

    const std::vector<Line> lines = SplitLines(text);
    std::vector<size_t> keyLines;
    std::optional<size_t> lastOfSection; // its header or its last key line
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const LineKind line = KindOf(ContentOf(text, lines[i]));
        if (line.kind == LineKind::Section) {
            inSection = EqualsIgnoringAsciiCase(line.name, section);
            // When the section appears more than once, the last appearance wins, and a missing key
            // is added there. Comments and blank lines don't move this place, so those at the
            // section's end stay below the new key.
            if (inSection)
                lastOfSection = i;
        } else if (line.kind == LineKind::BrokenSection) {
            inSection = false;
        } else if (line.kind == LineKind::Key && inSection) {
            lastOfSection = i;
            if (EqualsIgnoringAsciiCase(line.name, key))
                keyLines.push_back(i);
        }
    }
    const QByteArrayView eol = FirstLineEnding(text, lines);

    QByteArray out;
    out.reserve(text.size() + section.size() + key.size() + newValue.size() + 8);
    if (!keyLines.empty()) {
        qsizetype copied = 0;
        for (const size_t i : keyLines) {
            const Line& line = lines[i];
            // Copies what lies between the previous replaced line and this one. Setting k to 5 in
            // "[A]\nk = 1\nK=2\n" gives "[A]\nk=5\nK=5\n": each line keeps the case of its key,
            // but not the blanks around it.
            out += text.sliced(copied, line.begin - copied);
            out += KindOf(ContentOf(text, line)).name;
            out += '=';
            out += newValue;
            copied = line.end; // the line ending stays as it was
        }
        out += text.sliced(copied);
        return out;
    }

    const QByteArray newLine = key.toByteArray() + '=' + newValue + eol.toByteArray();
    if (lastOfSection) {
        const Line& line = lines[*lastOfSection];
        out += text.first(line.next);
        if (line.next == line.end) // the last line of a text without a final line ending
            out += eol;
        out += newLine;
        out += text.sliced(line.next);
        return out;
    }

    out += text;
    if (!lines.empty()) {
        const Line& last = lines.back();
        // For a text ending in "k=1" the first line ending closes that line and the second leaves
        // a blank one before the header. A text already ending in a blank line gets no further
        // one.
        if (last.next == last.end)
            out += eol;
        if (!Trimmed(ContentOf(text, last)).isEmpty()) // a blank line between sections
            out += eol;
    }
    out += '[';
    out += section;
    out += ']';
    out += eol;
    out += newLine;
    return out;
}
