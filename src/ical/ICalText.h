#pragma once

#include <QByteArray>

#include <cstddef>

struct icalcomponent_impl;

// libical's parser asks for the text piece by piece. Its own feeder for a string searches
// the whole rest of the text for the line's end at every piece of 80 bytes, so one long line
// costs time in the square of its length (23 s for 10 MB). This feeder looks no further than
// the piece it hands out.
struct ICalTextFeed {
    const char* at;
    const char* end;
    bool crOnly; // a text without any LF ends its lines with a lone CR, as some servers write
};

// Copies the next piece of the current line, up to and with its end ('\n'; a lone CR where
// the text has no LF at all becomes '\n'), at most `size - 1` bytes, into `out`; null at
// the end of the text.
char* NextICalPiece(char* out, size_t size, void* feed);

// The text parsed by libical (a byte-order mark first is skipped); null when it holds no
// component. The caller frees the result with icalcomponent_free.
icalcomponent_impl* ParseICalText(const QByteArray& text);
