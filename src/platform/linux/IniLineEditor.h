#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Sets one key of an INI text and leaves every other byte as it was: comments, blank lines,
// other sections, spacing and the line endings stay, so a hand-edited profile survives the
// program's writes. All arguments are bytes in the text's own encoding.
//
// Sections and keys match without regard to ASCII case, and lines are read as the profile
// reader reads them (";" and "#" start comments, blanks around names are ignored, a line
// ends at LF, CR LF or CR). Every line of the key in the section, wherever the section
// appears, gets the new value, so that whichever one a reader takes holds it; the line keeps
// its key text and becomes "Key=Value". A missing key goes after the last key of the section,
// a missing section at the end of the text. New lines take the text's first line ending.
//
// A line break in the value is written as a blank, since it would start a line of its own.
// Nothing is returned for a section or key that no line could hold: an empty one, one with a
// line break, a section with "]", a key with "=" or one that a reader would take for a
// comment or a section.
std::optional<QByteArray> SetIniValue(QByteArrayView text, QByteArrayView section,
                                      QByteArrayView key, QByteArrayView value);
