/*
 * Turns the body of a WebDAV multistatus answer into a list of resources, using a forward-only XML
 * reader. ParseMultistatus hands each response element to ReadResponse, which fills one
 * DavResource and passes its propstat blocks to ReadPropstat. They share the one reader, so a
 * function must leave it on the end tag of the element it was called for, or the caller's loop
 * loses its place. XML errors end the loops early and are caught once, before the result is
 * returned.
 */
#include "Multistatus.h"

#include <QLocale>
#include <QXmlStreamReader>

namespace {
const QString kDav = QStringLiteral("DAV:");
const QString kCalDav = QStringLiteral("urn:ietf:params:xml:ns:caldav");
const QString kCalendarServer = QStringLiteral("http://calendarserver.org/ns/");
const QString kAppleIcal = QStringLiteral("http://apple.com/ns/ical/");

// "HTTP/1.1 404 Not Found" -> 404; 0 when unreadable.
int StatusCode(const QString& line)
{
    // simplified() folds stray line breaks and doubled spaces, so the code is the second word
    // however the line is padded. toInt() gives 0 when that word is no number.
    const QStringList parts = line.simplified().split(QLatin1Char(' '));
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

// Compares the namespace URI and not the prefix, so D:href and a plain href under xmlns="DAV:"
// match alike.
bool Is(const QXmlStreamReader& xml, const QString& ns, const char* name)
{
    return xml.namespaceUri() == ns && xml.name() == QLatin1String(name);
}

// The href inside a property such as current-user-principal.
QString InnerHref(QXmlStreamReader& xml)
{
    // Stays empty when the property holds no href; of several, the last wins.
    QString href;
    while (xml.readNextStartElement()) {
        if (Is(xml, kDav, "href"))
            href = xml.readElementText().trimmed();
        else
            xml.skipCurrentElement();
    }
    return href;
}

// The properties of one propstat, into `into` when its status is 2xx.
void ReadPropstat(QXmlStreamReader& xml, DavResource& into)
{
    // Collected apart from `into` because status may come after prop: whether these values count
    // is known only once the whole propstat is read.
    DavResource found;
    int status = 0;
    while (xml.readNextStartElement()) {
        if (Is(xml, kDav, "status")) {
            status = StatusCode(xml.readElementText());
        } else if (Is(xml, kDav, "prop")) {
            while (xml.readNextStartElement()) {
                if (Is(xml, kDav, "getetag"))
                    found.etag = xml.readElementText().trimmed();
                else if (Is(xml, kCalDav, "calendar-data"))
                    found.calendarData = xml.readElementText();
                else if (Is(xml, kDav, "displayname"))
                    found.displayName = xml.readElementText().trimmed();
                else if (Is(xml, kCalendarServer, "getctag"))
                    found.ctag = xml.readElementText().trimmed();
                else if (Is(xml, kDav, "current-user-principal"))
                    found.currentUserPrincipal = InnerHref(xml);
                else if (Is(xml, kCalDav, "calendar-home-set"))
                    found.calendarHomeSet = InnerHref(xml);
                else if (Is(xml, kAppleIcal, "calendar-color"))
                    found.color = xml.readElementText().trimmed();
                else if (Is(xml, kCalDav, "supported-calendar-component-set")) {
                    while (xml.readNextStartElement()) {
                        // Upper-cased because HoldsEventsOrTasks looks for exactly "VEVENT" and
                        // "VTODO"; "vevent" would be missed.
                        if (Is(xml, kCalDav, "comp"))
                            found.components << xml.attributes().value(QLatin1String("name")).toString().toUpper();
                        // Needed for comp too: reading an attribute does not consume the element,
                        // and the next readNextStartElement() would stop at comp's own end tag and
                        // end the list after one entry.
                        xml.skipCurrentElement();
                    }
                } else if (Is(xml, kDav, "current-user-privilege-set")) {
                    // Set even for an empty set: that reads as not writable, while a property the
                    // server never answered leaves the calendar writable in DiscoverCalendars.
                    found.privilegesGiven = true;
                    while (xml.readNextStartElement()) {
                        if (Is(xml, kDav, "privilege")) {
                            while (xml.readNextStartElement()) {
                                if (Is(xml, kDav, "write") || Is(xml, kDav, "write-content") || Is(xml, kDav, "all"))
                                    found.mayWrite = true;
                                xml.skipCurrentElement();
                            }
                        } else {
                            xml.skipCurrentElement();
                        }
                    }
                } else if (Is(xml, kDav, "resourcetype")) {
                    while (xml.readNextStartElement()) {
                        if (Is(xml, kCalDav, "calendar"))
                            found.isCalendar = true;
                        xml.skipCurrentElement();
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // A propstat without a readable status still has 0 here and is dropped like a 404.
    if (status < 200 || status > 299)
        return;
    // A response may hold several propstats, so an empty value must not wipe one taken from an
    // earlier block.
    const auto take = [](QString& to, const QString& from) {
        if (!from.isEmpty())
            to = from;
    };
    take(into.etag, found.etag);
    take(into.calendarData, found.calendarData);
    take(into.displayName, found.displayName);
    take(into.ctag, found.ctag);
    take(into.currentUserPrincipal, found.currentUserPrincipal);
    take(into.calendarHomeSet, found.calendarHomeSet);
    take(into.color, found.color);
    if (!found.components.isEmpty())
        into.components = found.components;
    // Both flags are copied together so that a false mayWrite is carried over as well.
    if (found.privilegesGiven) {
        into.privilegesGiven = true;
        into.mayWrite = found.mayWrite;
    }
    // Or-ed, since a later 2xx propstat without a resourcetype has false here and would undo the
    // earlier answer.
    into.isCalendar = into.isCalendar || found.isCalendar;
}

// The resource's status comes from a status directly under response. It stays 0 when the codes
// stand only inside the propstats.
DavResource ReadResponse(QXmlStreamReader& xml)
{
    DavResource resource;
    while (xml.readNextStartElement()) {
        if (Is(xml, kDav, "href"))
            resource.href = xml.readElementText().trimmed();
        else if (Is(xml, kDav, "status"))
            resource.status = StatusCode(xml.readElementText());
        else if (Is(xml, kDav, "propstat"))
            ReadPropstat(xml, resource);
        else
            xml.skipCurrentElement();
    }
    return resource;
}
} // namespace

std::optional<Multistatus> ParseMultistatus(const QByteArray& body, SyncProblem* error)
{
    QXmlStreamReader xml(body);
    const auto fail = [&](const SyncProblem& why) -> std::optional<Multistatus> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // Up to the root element: a document type is refused before any of it is expanded. Qt bounds
    // the expansion of each entity, not their sum, and a server's answer has no use for them.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
        if (xml.tokenType() == QXmlStreamReader::DTD)
            return fail({SyncFault::DocumentType});
    }
    // Also reached when the body ends or breaks before any element. The reader's message then goes
    // along; well-formed XML with another root gives an empty detail.
    if (xml.tokenType() != QXmlStreamReader::StartElement || !Is(xml, kDav, "multistatus"))
        return fail({SyncFault::NotMultistatus, {xml.hasError() ? xml.errorString() : QString()}});
    Multistatus result;
    while (xml.readNextStartElement()) {
        if (Is(xml, kDav, "response")) {
            // Tested before the push: 100000 responses pass, and one more fails the whole body, as
            // a shortened list would look complete to the caller.
            if (result.resources.size() == kMaxMultistatusResponses)
                return fail({SyncFault::TooManyResources,
                             {QLocale(QLocale::English).toString(qulonglong{kMaxMultistatusResponses})}});
            result.resources.push_back(ReadResponse(xml));
        } else if (Is(xml, kDav, "sync-token")) {
            result.syncToken = xml.readElementText().trimmed();
        } else {
            xml.skipCurrentElement();
        }
    }
    // readNextStartElement() returns false at the closing tag and on an error alike. Without this
    // test a body cut off halfway would pass as a shorter but valid answer.
    if (xml.hasError())
        return fail({SyncFault::NotMultistatus, {xml.errorString()}});
    return result;
}
