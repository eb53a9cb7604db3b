#!/usr/bin/env bash
# The command line speaks the user's language: --help, the --import summary, a failure of the
# item store and what --sync tells read in German under LANG=de_DE.UTF-8 (the locale need not be
# generated: Qt reads LANG itself), and under LANG=C, or a language without a catalogue, they are
# the English texts exactly; the engines' own texts (SQLite's) stay as the engines give them.
# Usage: l10n_cli.sh <Tidewell executable> <its iCalendar module>
set -euo pipefail
exe=$1
module=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data TZ=Europe/Berlin
unset DISPLAY WAYLAND_DISPLAY LC_ALL LC_MESSAGES LANGUAGE
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
expect_equal() { # what, expected, actual
  [[ "$2" == "$3" ]] || fail "$1"$'\n'"expected:"$'\n'"$2"$'\n'"got:"$'\n'"$3"
}

english_help="Usage: Tidewell [options]
A desktop calendar with timed reminders. Everything else is in the menu of its tray icon.

Options:
  -h, --help           Shows this help and ends.
  -v, --version        Shows the version and ends.
  --import <FILE.ics>  Adds the reminders of an iCalendar file to the calendar,
                       prints what it did and ends.
  --export <FILE.ics>  Writes every reminder to an iCalendar file, prints what
                       it did and ends.
  --sync               Syncs the reminders once with the calendar account set
                       in the profile, prints what it did and ends."

# 1. --help
expect_equal "--help under LANG=C" "$english_help" "$(LANG=C "$exe" --help)"
expect_equal "--help under LANG=C with a LANGUAGE list" "$english_help" "$(LANG=C LANGUAGE=de "$exe" --help)"
[[ "$(LANG=fr_FR.UTF-8 LANGUAGE=de "$exe" --help)" == "Aufruf: "* ]] || fail "LANGUAGE does not come before LANG"
expect_equal "--help in a language without a catalogue" "$english_help" "$(LANG=ja_JP.UTF-8 "$exe" --help)"
german_help=$(LANG=de_DE.UTF-8 "$exe" --help)
for text in "Aufruf: Tidewell [Optionen]" "Optionen:" "Zeigt diese Hilfe und endet." "--import <DATEI.ics>"; do
  [[ "$german_help" == *"$text"* ]] || fail "German --help lacks '$text':"$'\n'"$german_help"
done
[[ "$german_help" != *"Shows this help"* ]] || fail "German --help has English texts:"$'\n'"$german_help"
# Qt's own texts (the parser's errors) follow too.
[[ "$(LANG=de_DE.UTF-8 "$exe" --bogus 2>&1 || true)" == "Unbekannte Option 'bogus'."* ]] ||
  fail "Qt's own catalogue is not loaded for German"

# 2. --import: two reminders to come, one past, in a portable copy that keeps its items beside it.
day() { date -d "+$1 days" +%Y%m%d; }
cat >"$work/in.ics" <<ICS
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Tidewell tests//EN
BEGIN:VEVENT
UID:a
DTSTAMP:20260101T000000Z
DTSTART:$(day 30)T093000
SUMMARY:Dentist
END:VEVENT
BEGIN:VEVENT
UID:b
DTSTAMP:20260101T000000Z
DTSTART:$(day 31)T100000
SUMMARY:Call
END:VEVENT
BEGIN:VEVENT
UID:c
DTSTAMP:20260101T000000Z
DTSTART:20200101T100000
SUMMARY:Long gone
END:VEVENT
END:VCALENDAR
ICS
import() { # language, folder: prints the summary
  mkdir -p "$work/$2"
  cp "$exe" "$module" "$work/$2/"
  LANG=$1 "$work/$2/$(basename "$exe")" --import "$work/in.ics"
}
expect_equal "--import summary under LANG=C" \
  "Imported 2 reminders, skipped 1 (past). They are in $work/c/calendar.dat." "$(import C c)"
expect_equal "--import summary again under LANG=C" \
  "Imported 0 reminders, skipped 1 (past), 2 (already there)." "$(LANG=C "$work/c/$(basename "$exe")" --import "$work/in.ics")"
expect_equal "--import summary in German" \
  "2 Erinnerungen importiert, übersprungen: 1 (vergangen). Sie stehen in $work/de/calendar.dat." \
  "$(import de_DE.UTF-8 de)"
expect_equal "--import summary again in German" \
  "0 Erinnerungen importiert, übersprungen: 1 (vergangen), 2 (schon vorhanden)." \
  "$(LANG=de_DE.UTF-8 "$work/de/$(basename "$exe")" --import "$work/in.ics")"

# 3. A store failure: an item file that is no database (root may write any file, so it is
# not made read-only).
mkdir -p "$work/bad"
cp "$exe" "$module" "$work/bad/"
head -c 4096 /dev/zero | tr '\0' '7' >"$work/bad/calendar.dat"
bad() { LANG=$1 "$work/bad/$(basename "$exe")" --import "$work/in.ics" 2>&1 || true; }
damaged="$work/bad/calendar.sync"
expect_equal "a store failure under LANG=C" \
  "Tidewell could not use $damaged: file is not a database. $damaged is damaged. It only records where imported and synced reminders came from: move it aside (a new one is made) and import again. Nothing was imported." \
  "$(bad C)"
expect_equal "a store failure in German" \
  "Tidewell konnte $damaged nicht verwenden: file is not a database. $damaged ist beschädigt. Sie hält nur fest, woher importierte und abgeglichene Erinnerungen kamen: Verschieben Sie sie (eine neue wird angelegt) und importieren Sie erneut. Es wurde nichts importiert." \
  "$(bad de_DE.UTF-8)"

# 4. --sync: an account on another machine over plain http is refused before anything is sent.
mkdir -p "$XDG_CONFIG_HOME"
printf '%s\n' '[Calendar Sync]' 'Enabled=1' 'Server URL=http://dav.example.org/' >"$XDG_CONFIG_HOME/Tidewell.INI"
sync() { LANG=$1 "$work/c/$(basename "$exe")" --sync 2>&1 || true; }
expect_equal "--sync under LANG=C" \
  "Calendar sync: dav.example.org is not encrypted (http://): only https:// is used for a server on another machine." \
  "$(sync C)"
expect_equal "--sync in German" \
  "Kalenderabgleich: dav.example.org ist nicht verschlüsselt (http://): Für einen Server auf einem anderen Rechner wird nur https:// verwendet." \
  "$(sync de_DE.UTF-8)"
echo "ok"
