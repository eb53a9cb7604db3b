#!/usr/bin/env python3
"""Compares the minutes at which Tidewell reminds of real-world series with what an
independent reader (python3-icalendar with python3-recurring-ical-events) says they mean,
over two years, in the zone of TZ: as imported and moved on after each popup, and read back
from Tidewell's own export.

Usage: series_compare.py SERIES_MINUTES FIXTURE_DIR"""
import datetime
import os
import subprocess
import sys
import zoneinfo
from pathlib import Path

import icalendar
import recurring_ical_events

FROM = datetime.datetime(2030, 1, 1, 0, 0)
TO = datetime.datetime(2032, 1, 1, 0, 0)
ALL_DAY_TIME = datetime.time(9, 0)


def as_local(moment, local):
    """A moment as a local wall-clock time without zone; a floating one is local already."""
    if moment.tzinfo is None:
        return moment
    return moment.astimezone(local).replace(tzinfo=None)


def end_of(event, start):
    if "DTEND" in event:
        return event["DTEND"].dt
    if "DURATION" in event:
        return start + event["DURATION"].dt
    return start + datetime.timedelta(days=1) if not isinstance(start, datetime.datetime) else start


def reminder_of(event, local):
    """The minute of the earliest alarm of one occurrence, as Tidewell means it: an all-day
    one counts on the wall clock from the day's midnight, without an alarm at 09:00."""
    start = event["DTSTART"].dt
    all_day = not isinstance(start, datetime.datetime)
    candidates = []
    for alarm in event.walk("VALARM"):
        if str(alarm.get("ACTION", "")).upper() == "NONE" or "TRIGGER" not in alarm:
            continue
        trigger = alarm["TRIGGER"]
        if isinstance(trigger.dt, datetime.datetime):
            candidates.append(as_local(trigger.dt, local))
            continue
        base = end_of(event, start) if trigger.params.get("RELATED") == "END" else start
        if all_day:
            base = datetime.datetime.combine(base, datetime.time(0, 0))
            candidates.append(base + trigger.dt)
        else:
            candidates.append(as_local(base + trigger.dt, local))
    if candidates:
        return min(candidates)
    if all_day:
        return datetime.datetime.combine(start, ALL_DAY_TIME)
    return as_local(start, local)


def expected(path, local):
    calendar = icalendar.Calendar.from_ical(path.read_bytes())
    minutes = []
    for event in recurring_ical_events.of(calendar).between((2029, 12, 1), (2032, 2, 1)):
        if str(event.get("STATUS", "")).upper() == "CANCELLED":
            continue
        at = reminder_of(event, local).replace(second=0, microsecond=0)
        if FROM < at <= TO:
            minutes.append(f"{at:%Y-%m-%d %H:%M} {event['SUMMARY']}")
    return sorted(minutes)


def tidewell(tool, path, through_export):
    args = [tool] + (["--export"] if through_export else []) + [str(path), f"{FROM:%Y-%m-%dT%H:%M}", f"{TO:%Y-%m-%dT%H:%M}"]
    run = subprocess.run(args, capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        return None, run.stderr.strip()
    return sorted(run.stdout.splitlines()), ""


def main():
    tool, fixtures = sys.argv[1], Path(sys.argv[2])
    local = zoneinfo.ZoneInfo(os.environ["TZ"])
    failures = 0
    for path in sorted(fixtures.glob("*.ics")):
        want = expected(path, local)
        for through_export in (False, True):
            got, why = tidewell(tool, path, through_export)
            how = "through the export" if through_export else "as imported"
            if got == want:
                print(f"ok   {path.name} {how}: {len(want)} reminders")
                continue
            failures += 1
            print(f"FAIL {path.name} {how} in {os.environ['TZ']}: {why}")
            if got is not None:
                missing = sorted(set(want) - set(got))
                extra = sorted(set(got) - set(want))
                print("  missing:", missing[:8], f"({len(missing)})")
                print("  extra:  ", extra[:8], f"({len(extra)})")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
