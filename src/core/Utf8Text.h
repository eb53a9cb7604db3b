#pragma once

#include <QString>

// Limits counted in 8-bit characters are counted in UTF-8 bytes here. A cut falls between
// characters as a reader sees them (grapheme clusters): an accent stays with its letter, a
// flag or a family emoji stays whole. Only a single cluster longer than the limit on its own
// is cut between its code points, so that such a text is shortened rather than lost.
QString Utf8Prefix(const QString& text, qsizetype maxBytes);
