#!/usr/bin/env bash
# Every catalogue is complete and current: brought up to date with the sources (as
# scripts/update-translations.sh does, on copies), none has an unfinished entry, nor one whose
# text the sources no longer use, and lrelease turns each into a .qm with every entry finished.
# Usage: check_translations.sh <source folder> <lupdate> <lrelease>
set -euo pipefail
root=$1
lupdate=$2
lrelease=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/translations/tidewell_*.ts "$work/"
"$root/tools/resource_texts.sh" "$root/res" >"$work/resource_texts.cpp"
(cd "$root" && "$lupdate" -silent -locations none -extensions cpp,h,ui \
  src res/dialogs "$work/resource_texts.cpp" -ts "$work"/tidewell_*.ts)

status=0
for ts in "$work"/tidewell_*.ts; do
  name=$(basename "$ts")
  if grep -q 'type="unfinished"' "$ts"; then
    echo "FAIL: $name has unfinished entries (new texts in the sources?):" >&2
    grep -B3 'type="unfinished"' "$ts" | grep '<source>' >&2 || true
    status=1
  fi
  if grep -qE 'type="(vanished|obsolete)"' "$ts"; then
    echo "FAIL: $name keeps entries the sources no longer use (run scripts/update-translations.sh):" >&2
    grep -B3 -E 'type="(vanished|obsolete)"' "$ts" | grep '<source>' >&2 || true
    status=1
  fi
  report=$("$lrelease" "$root/translations/$name" -qm "$work/${name%.ts}.qm" 2>&1)
  if ! grep -qE 'Generated [0-9]+ translation\(s\) \([0-9]+ finished and 0 unfinished\)' <<<"$report" \
     || grep -q 'untranslated' <<<"$report"; then
    echo "FAIL: lrelease on $name:"$'\n'"$report" >&2
    status=1
  fi
done
[[ $status -eq 0 ]] && echo "ok: $(ls "$work"/*.qm | wc -l) catalogues complete"
exit $status
