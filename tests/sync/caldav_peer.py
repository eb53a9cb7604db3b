#!/usr/bin/python3
"""Another CalDAV client (python3-caldav), as a phone or Thunderbird would be, for the sync tests.

caldav_peer.py URL USER PASSWORD add UID SUMMARY START [ALARM_MINUTES_BEFORE]
    START is an ISO local time ("2027-03-07T09:10:00") or "+N" minutes from now (UTC).
caldav_peer.py URL USER PASSWORD list       one line per event: UID|SUMMARY|DTSTART|ACKNOWLEDGED
caldav_peer.py URL USER PASSWORD raw UID    the event's iCalendar text
caldav_peer.py URL USER PASSWORD delete UID
caldav_peer.py URL USER PASSWORD snooze UID UNTIL   snoozed as Thunderbird does it: X-MOZ-LASTACK now,
    X-MOZ-SNOOZE-TIME at UNTIL (as START above)
caldav_peer.py URL USER PASSWORD snoozes UID  the event's snoozes, one a line: time|UTC, and
    alarm|TRIGGER|ACKNOWLEDGED|whether RELATED-TO names another alarm of the event by its UID
USER and PASSWORD may be empty.
"""
import datetime
import sys

import caldav


def calendar(url, user, password):
    client = caldav.DAVClient(url, username=user or None, password=password or None)
    return caldav.Calendar(client=client, url=url)


def start_of(text):
    if text.startswith("+"):
        now = datetime.datetime.now(datetime.timezone.utc).replace(second=0, microsecond=0)
        return now + datetime.timedelta(minutes=int(text[1:]))
    return datetime.datetime.fromisoformat(text)


def fmt(value):
    return value.strftime("%Y%m%dT%H%M%S") + ("Z" if value.tzinfo else "")


def add(cal, uid, summary, start, before=None):
    begin = start_of(start)
    lines = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Tidewell tests//peer//EN", "BEGIN:VEVENT",
             "UID:" + uid, "DTSTAMP:" + fmt(datetime.datetime.now(datetime.timezone.utc)),
             "DTSTART:" + fmt(begin), "DURATION:PT30M", "SUMMARY:" + summary]
    if before is not None:
        lines += ["BEGIN:VALARM", "ACTION:DISPLAY", "DESCRIPTION:" + summary,
                  "TRIGGER:-PT%dM" % int(before), "END:VALARM"]
    lines += ["END:VEVENT", "END:VCALENDAR"]
    cal.save_event("\r\n".join(lines) + "\r\n")


def events(cal):
    for event in cal.events():
        comp = event.icalendar_instance.walk("VEVENT")[0]
        acks = [str(a.get("ACKNOWLEDGED").to_ical(), "ascii") for a in comp.walk("VALARM") if a.get("ACKNOWLEDGED")]
        yield event, comp, acks


def snooze(cal, uid, until):
    for event, comp, _ in events(cal):
        if str(comp.get("UID")) != uid:
            continue
        ical = event.icalendar_instance
        comp = ical.walk("VEVENT")[0]
        for name in [k for k in comp.keys() if k.startswith("X-MOZ-SNOOZE-TIME") or k == "X-MOZ-LASTACK"]:
            del comp[name]
        comp.add("X-MOZ-LASTACK", fmt(datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)))
        comp.add("X-MOZ-SNOOZE-TIME", fmt(start_of(until).astimezone(datetime.timezone.utc)))
        event.data = ical.to_ical().decode()
        event.save()


def snoozes(comp):
    for name in sorted(k for k in comp.keys() if k.startswith("X-MOZ-SNOOZE-TIME")):
        print("time|" + comp[name].to_ical().decode())
    alarms = comp.walk("VALARM")
    uids = {str(a.get("UID")) for a in alarms if a.get("UID")}
    for alarm in alarms:
        related = alarm.get("RELATED-TO")
        if related is None or str(related.params.get("RELTYPE", "")).upper() != "SNOOZE":
            continue
        ack = alarm.get("ACKNOWLEDGED")
        print("alarm|%s|%s|%s" % (alarm.get("TRIGGER").to_ical().decode(), ack.to_ical().decode() if ack else "",
                                   "related" if str(related) in uids and str(related) != str(alarm.get("UID")) else "unrelated"))


def main(argv):
    url, user, password, command = argv[1:5]
    args = argv[5:]
    cal = calendar(url, user, password)
    if command == "add":
        add(cal, *args)
    elif command == "list":
        for _, comp, acks in sorted(events(cal), key=lambda e: str(e[1].get("UID"))):
            print("%s|%s|%s|%s" % (comp.get("UID"), comp.get("SUMMARY"),
                                   comp.get("DTSTART").to_ical().decode(), ",".join(acks)))
    elif command == "raw":
        for event, comp, _ in events(cal):
            if str(comp.get("UID")) == args[0]:
                sys.stdout.write(event.data)
    elif command == "snooze":
        snooze(cal, *args)
    elif command == "snoozes":
        for _, comp, _ in events(cal):
            if str(comp.get("UID")) == args[0]:
                snoozes(comp)
    elif command == "delete":
        for event, comp, _ in events(cal):
            if str(comp.get("UID")) == args[0]:
                event.delete()
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main(sys.argv)
