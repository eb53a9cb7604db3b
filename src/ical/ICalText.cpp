#include "ICalText.h"

#include <libical/ical.h>

#include <algorithm>
#include <cstring>
#include <memory>

char* NextICalPiece(char* out, size_t size, void* data)
{
    auto* feed = static_cast<ICalTextFeed*>(data);
    if (feed->at >= feed->end || size < 2)
        return nullptr;
    size_t take = std::min(size - 1, static_cast<size_t>(feed->end - feed->at));
    const char lineEnd = feed->crOnly ? '\r' : '\n';
    if (const void* found = std::memchr(feed->at, lineEnd, take))
        take = static_cast<size_t>(static_cast<const char*>(found) - feed->at) + 1;
    std::memcpy(out, feed->at, take);
    if (feed->crOnly && out[take - 1] == '\r')
        out[take - 1] = '\n';
    out[take] = '\0';
    feed->at += take;
    return out;
}

icalcomponent* ParseICalText(const QByteArray& text)
{
    const qsizetype skip = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    ICalTextFeed feed{text.constData() + skip, text.constData() + text.size(), !text.contains('\n')};
    std::unique_ptr<icalparser, decltype(&icalparser_free)> parser(icalparser_new(), &icalparser_free);
    if (!parser)
        return nullptr;
    icalparser_set_gen_data(parser.get(), &feed);
    // As icalparser_parse_string does: malformed parts become X-LIC-ERROR properties.
    const icalerrorstate state = icalerror_get_error_state(ICAL_MALFORMEDDATA_ERROR);
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, ICAL_ERROR_NONFATAL);
    icalcomponent* root = icalparser_parse(parser.get(), NextICalPiece);
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, state);
    return root;
}
