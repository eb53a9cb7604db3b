/*
 * Finds the longest prefix of a UTF-16 string whose UTF-8 form fits a byte limit, by adding up
 * encoded lengths without encoding anything.
 */
#include "Utf8Text.h"

namespace {
qsizetype Utf8Length(char32_t codePoint)
{
    if (codePoint < 0x80)
        return 1;
    if (codePoint < 0x800)
        return 2;
    if (codePoint < 0x10000)
        return 3;
    return 4;
}
} // namespace

QString Utf8Prefix(const QString& text, qsizetype maxBytes)
{
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size()
            && text.at(i + 1).isLowSurrogate();
        const char32_t cp = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                                 : text.at(i).unicode();
        // A lone surrogate is written as U+FFFD (3 bytes) by the encoder.
        const qsizetype len = (!pair && text.at(i).isSurrogate()) ? 3 : Utf8Length(cp);
        // With a limit of 5, "aé€" counts 1, then 3, and the next 3 bytes would make 6, so "aé" is
        // returned.
        if (bytes + len > maxBytes)
            break;
        bytes += len;
        i += pair ? 2 : 1;
    }
    return i == text.size() ? text : text.left(i);
}
