#include "ICalText.h"

#include <libical/ical.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {
// The names of content lines as libical's parser sees them: a line that begins with a blank
// continues the one before it (RFC 5545's folding), and a name ends at ';' or ':'. Only
// BEGIN and END matter, so a name is kept to its first few bytes.
class LineNames {
public:
    explicit LineNames(const QByteArray& text) : m_text(text), m_end(text.contains('\n') ? '\n' : '\r') {}

    // The next logical line's name (upper-cased, at most 8 bytes); false at the text's end.
    bool Next(QByteArray* name)
    {
        name->clear();
        bool started = false;
        bool named = false; // the name's ';' or ':' has been seen
        while (m_at < m_text.size()) {
            qsizetype stop = m_text.indexOf(m_end, m_at);
            if (stop < 0)
                stop = m_text.size();
            const bool continuation = m_text[m_at] == ' ' || m_text[m_at] == '\t';
            if (started && !continuation)
                return true; // this line begins the next one
            qsizetype from = m_at + (continuation ? 1 : 0);
            if (stop > m_at && m_text[stop - 1] == '\r' && m_end == '\n')
                --stop;
            for (; !named && from < stop; ++from) {
                const char c = m_text[from];
                if (c == ';' || c == ':')
                    named = true;
                else if (name->size() < 8)
                    name->append(static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
            }
            started = true;
            m_at = m_text.indexOf(m_end, m_at);
            m_at = m_at < 0 ? m_text.size() : m_at + 1;
        }
        return started;
    }

private:
    const QByteArray& m_text;
    const char m_end;
    qsizetype m_at = 0;
};
} // namespace

ICalProblem ICalTextProblem(const QByteArray& text)
{
    LineNames lines(text);
    QByteArray name;
    std::vector<int> properties{0}; // of each open component, the outermost first
    while (lines.Next(&name)) {
        if (name == "BEGIN") {
            if (properties.size() > static_cast<size_t>(kMaxICalDepth))
                return {ICalFault::TooDeep, {QString::number(kMaxICalDepth)}};
            properties.push_back(0);
        } else if (name == "END") {
            if (properties.size() > 1)
                properties.pop_back();
        } else if (!name.isEmpty() && ++properties.back() > kMaxICalProperties) {
            return {ICalFault::TooManyProperties, {QString::number(kMaxICalProperties)}};
        }
    }
    return {};
}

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
    if (ICalTextProblem(text))
        return nullptr;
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
