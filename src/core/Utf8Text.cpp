#include "Utf8Text.h"

#include <QTextBoundaryFinder>

namespace {
// The UTF-8 length of the code point at `i`, and how many UTF-16 units it takes.
struct CodePoint {
    qsizetype bytes;
    qsizetype units;
};

CodePoint CodePointAt(const QString& text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return {4, 2};
    if (c.isSurrogate())
        return {3, 1}; // a lone surrogate is written as U+FFFD
    const char16_t u = c.unicode();
    return {u < 0x80 ? 1 : u < 0x800 ? 2 : 3, 1};
}
} // namespace

QString Utf8Prefix(const QString& text, qsizetype maxBytes)
{
    // No UTF-16 unit takes more than three bytes, so a short text needs no counting.
    if (text.size() * 3 <= maxBytes)
        return text;

    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype bytes = 0;
    qsizetype i = 0;
    qsizetype clusterCut = 0;   // the end of the last whole cluster that fits
    qsizetype codePointCut = 0; // the end of the last whole code point that fits
    for (qsizetype next = clusters.toNextBoundary(); next != -1; next = clusters.toNextBoundary()) {
        while (i < next) {
            const CodePoint cp = CodePointAt(text, i);
            if (bytes + cp.bytes > maxBytes)
                return text.left(clusterCut > 0 ? clusterCut : codePointCut);
            bytes += cp.bytes;
            i += cp.units;
            codePointCut = i;
        }
        clusterCut = i;
    }
    return text;
}
