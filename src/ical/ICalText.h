#pragma once

#include "ICalProblem.h"

#include <QByteArray>
#include <QString>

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

// Bounds on what libical is given. It frees nested components recursively, so that deep
// nesting overflows the stack; and it drops each property it cannot read (an empty value, a
// date it cannot parse) with a scan of all the properties before it, so that many of them in
// one component take time in the square of their number. No calendar program nests components
// more than a few deep or gives one event thousands of properties.
constexpr int kMaxICalDepth = 64;
constexpr int kMaxICalProperties = 5000;

// Why the text is not given to libical: components nested deeper than kMaxICalDepth, or a
// component with more than kMaxICalProperties properties (lines as libical reads them, after
// unfolding); none when neither. One pass over the text, without parsing it.
ICalProblem ICalTextProblem(const QByteArray& text);

// The text parsed by libical (a byte-order mark first is skipped); null when it holds no
// component, or when ICalTextProblem finds it beyond the bounds. The caller frees the result
// with icalcomponent_free.
icalcomponent_impl* ParseICalText(const QByteArray& text);
