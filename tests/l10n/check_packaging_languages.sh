#!/usr/bin/env bash
# Every language the program has a catalogue for is also spoken by what the desktop shows
# before the program runs: the desktop entry's translatable keys, the AppStream summary,
# paragraphs and language list, and the manual page with its install rule.
# Usage: check_packaging_languages.sh <source folder>
set -euo pipefail
root=$1
desktop=$root/packaging/tidewell.desktop
metainfo=$root/packaging/tidewell.metainfo.xml.in
install_rules=$root/packaging/CMakeLists.txt

status=0
fail() { echo "FAIL: $*" >&2; status=1; }

languages=$(cd "$root/translations" && ls tidewell_*.ts | sed 's/^tidewell_\(.*\)\.ts$/\1/')
[[ -n $languages ]] || { echo "FAIL: no catalogue in $root/translations" >&2; exit 1; }
english_paragraphs=$(grep -cE '^ *<p>' "$metainfo")
man_languages=$(sed -n 's/^set(TIDEWELL_MAN_LANGUAGES \(.*\))$/\1/p' "$install_rules")

for lang in $languages; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=." "$desktop" || fail "tidewell.desktop has no $key[$lang]"
  done
  grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fail "the AppStream data has no $lang summary"
  paragraphs=$(grep -c "<p xml:lang=\"$lang\">" "$metainfo" || true)
  [[ $paragraphs == "$english_paragraphs" ]] \
    || fail "the AppStream data has $paragraphs $lang paragraphs for $english_paragraphs English ones"
  grep -q "<lang>$lang</lang>" "$metainfo" || fail "the AppStream data does not list $lang"
  [[ -f $root/packaging/tidewell.$lang.1.in ]] || fail "no manual page packaging/tidewell.$lang.1.in"
  [[ " $man_languages " == *" $lang "* ]] || fail "$lang is not in TIDEWELL_MAN_LANGUAGES"
done
[[ $status -eq 0 ]] && echo "ok: $(wc -w <<<"$languages") languages in the desktop entry, AppStream data and manual pages"
exit $status
