#!/usr/bin/env bash
# The manual pages as configured in the build, English and every translation: each is UTF-8,
# groff formats it without a warning and lexgrog finds its whatis line; each translation has
# the English page's sections and entries and keeps its literal words (options, keys, files,
# variables) as they are, since those are typed or looked for as written.
# Usage: check_manpages.sh <source folder> <build folder>
set -euo pipefail
src=$1
pages=$2/packaging

status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# What a page must keep unchanged: options, environment variables, file names and paths, the
# profile's sections and keys, the configured addresses.
literals() {
  grep -v '^\.\(SH\|TH\)' "$1" | grep -oE \
    '\\-\\-[a-z]+|\\-[hv]\b|\b(XDG|QT|LC|WAYLAND)_[A-Z_]+\b|\bLANG(UAGE)?\b|\bDISPLAY\b|[$~A-Za-z_./]*[A-Za-z]\.(dat|sync|bmp|html|INI)\b|/usr/[a-z/:]+|~/\.[a-z/]+|\[[A-Za-z ]+\]|"[A-Z][a-z]+ [A-Z][A-Za-z]+"|^\.BR Enabled .*|@[A-Z_]+@|RGB\([0-9,]+\)' |
    LC_ALL=C sort -u
}
count() { grep -c "^\\.$2\\b" "$1" || true; }

english=$pages/tidewell.1
[[ -f $english ]] || { echo "FAIL: no $english (is the build configured?)" >&2; exit 1; }
want_literals=$(literals "$src/packaging/tidewell.1.in")
[[ $(wc -l <<<"$want_literals") -gt 20 ]] || fail "too few literal words found in the English page"

checked=0
for in_file in "$src"/packaging/tidewell.1.in "$src"/packaging/tidewell.*.1.in; do
  name=$(basename "$in_file" .1.in)
  lang=${name#tidewell}
  lang=${lang#.}
  page=$pages/${lang:+$lang/}tidewell.1
  [[ -f $page ]] || { fail "$(basename "$in_file") is not configured as $page"; continue; }
  if grep -qE '@[A-Z_]+@' "$page"; then fail "$page keeps an unconfigured @...@"; fi

  iconv -f UTF-8 -t UTF-8 "$page" >/dev/null 2>&1 || fail "${lang:-en} is not UTF-8 text"
  warnings=$(groff -Kutf8 -man -Tutf8 -ww -z "$page" 2>&1)
  [[ -z $warnings ]] || fail "groff warns about ${lang:-en}: $warnings"
  whatis=$(lexgrog "$page" 2>&1) || fail "lexgrog finds no NAME section in ${lang:-en}: $whatis"
  [[ $whatis == *': "tidewell - '?*'"' ]] || fail "the whatis line of ${lang:-en} is [$whatis]"

  if [[ -z $lang ]]; then
    english_whatis=${whatis#*: }
  else
    [[ ${whatis#*: } != "$english_whatis" ]] || fail "the NAME line of $lang is the English one"
    for macro in SH TP; do
      [[ $(count "$page" $macro) == $(count "$english" $macro) ]] \
        || fail "$lang has $(count "$page" $macro) .$macro where English has $(count "$english" $macro)"
    done
    missing=$(LC_ALL=C comm -23 <(echo "$want_literals") <(literals "$in_file"))
    [[ -z $missing ]] || fail "$lang lacks or changed these words of the English page:"$'\n'"$missing"
  fi
  checked=$((checked + 1))
done
[[ $checked -ge 2 ]] || fail "only $checked manual pages found"
[[ $status -eq 0 ]] && echo "ok: $checked manual pages"
exit $status
