#pragma once

#include <QString>

// Limits counted in 8-bit characters are counted in UTF-8 bytes here; a cut never
// splits a character (nor a surrogate pair) in two.
QString Utf8Prefix(const QString& text, qsizetype maxBytes);
