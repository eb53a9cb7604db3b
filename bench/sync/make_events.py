#!/usr/bin/python3
"""Writes COUNT events with alarms, spread over the coming year, as one .ics file each.

make_events.py FOLDER COUNT
"""
import datetime
import os
import sys

folder, count = sys.argv[1], int(sys.argv[2])
start = datetime.datetime.now(datetime.timezone.utc).replace(minute=0, second=0, microsecond=0)
stamp = start.strftime("%Y%m%dT%H%M%SZ")
for i in range(count):
    begin = start + datetime.timedelta(days=1 + i % 365, hours=i % 10)
    uid = "bench-%05d" % i
    text = ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\nBEGIN:VEVENT\r\nUID:%s\r\n"
            "DTSTAMP:%s\r\nDTSTART:%s\r\nDURATION:PT1H\r\nSUMMARY:Appointment %d\r\n"
            "DESCRIPTION:Event %d of the benchmark calendar\r\n"
            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Reminder\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n"
            "END:VEVENT\r\nEND:VCALENDAR\r\n") % (uid, stamp, begin.strftime("%Y%m%dT%H%M%SZ"), i, i)
    with open(os.path.join(folder, uid + ".ics"), "w", newline="") as f:
        f.write(text)
