#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts in the sources: the code (tr(),
# QCoreApplication::translate, QT_TRANSLATE_NOOP), the .ui dialogs, and the menus and string
# table (through tools/resource_texts.sh). New texts come in unfinished, texts gone from the
# code are dropped. Usage: update-translations.sh [translations/tidewell_xx.ts...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$root"
ts=("$@")
[[ ${#ts[@]} -gt 0 ]] || ts=(translations/tidewell_*.ts)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tools/resource_texts.sh res >"$work/resource_texts.cpp"
"$lupdate" -silent -locations none -no-obsolete -extensions cpp,h,ui \
  src res/dialogs "$work/resource_texts.cpp" -ts "${ts[@]}"
