#!/usr/bin/env bash
# Each folder of src/ is one layer, and a layer includes only those below it: a pure
# computation never reaches a widget, and the store never a window. Prints every include that
# runs the wrong way and fails when there is one.
# Usage: check_layers.sh <src folder>
set -euo pipefail
src=${1:?usage: check_layers.sh <src folder>}

# What each folder may include, besides itself.
declare -A allowed=(
  [core]=""
  [store]="core"
  [ical]="core store"
  [platform]="core"
  [sync]="core store ical platform"
  [ui]="core store platform"
  [settings]="core store ical platform sync ui"
  [reminders]="core store ical platform sync ui settings"
  [calendar]="core store ical platform sync ui settings reminders"
  [app]="core store ical platform sync ui settings reminders calendar"
)

bad=0
while IFS= read -r file; do
  rel=${file#"$src"/}
  folder=${rel%%/*}
  [[ -v "allowed[$folder]" ]] || { echo "$rel: in a folder of no known layer"; bad=1; continue; }
  while IFS= read -r target; do
    to=${target%%/*}
    [[ "$target" == */* ]] || continue # the file's own folder
    [[ "$to" == "$folder" ]] && continue
    [[ -v "allowed[$to]" ]] || continue # not one of ours (ui_*.h and the like)
    if [[ " ${allowed[$folder]} " != *" $to "* ]]; then
      echo "$rel includes $target: $folder may not include $to"
      bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -mindepth 2 \( -name '*.h' -o -name '*.cpp' \) | sort)

if [[ $bad -eq 0 ]]; then
  echo "every include runs downwards"
fi
exit $bad
