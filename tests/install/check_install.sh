#!/usr/bin/env bash
# The installed tree: `cmake --install` into a DESTDIR with prefix /usr lays out exactly the
# expected files; the link, the icon sizes, the desktop entry and AppStream data (through
# their validators) and the manual page are checked. Then, where cpack and dpkg-deb exist,
# the .deb: its name, files, fields and dependencies, and lintian without errors.
# Usage: check_install.sh <build dir> <version> [deb|no-deb]
set -euo pipefail
build=$1
version=$2
want_deb=${3:-deb}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The files and links of a tree, relative to it, sorted.
tree_files() { (cd "$1" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort); }

expected="usr/bin/Tidewell
usr/bin/tidewell
usr/lib/tidewell/modules/libtidewell-ical.so
usr/share/applications/tidewell.desktop
usr/share/doc/tidewell/changelog
usr/share/doc/tidewell/copyright
usr/share/icons/hicolor/128x128/apps/tidewell.png
usr/share/icons/hicolor/16x16/apps/tidewell.png
usr/share/icons/hicolor/32x32/apps/tidewell.png
usr/share/icons/hicolor/48x48/apps/tidewell.png
usr/share/icons/hicolor/scalable/apps/tidewell.svg
usr/share/man/man1/Tidewell.1
usr/share/man/man1/tidewell.1
usr/share/metainfo/tidewell.metainfo.xml
usr/share/tidewell/Image.bmp
usr/share/tidewell/help.html"
# The manual page in each language it is written in (packaging/tidewell.<lang>.1.in).
src=$(cd "$(dirname "$0")/../.." && pwd)
man_languages=$(cd "$src/packaging" && ls tidewell.*.1.in | sed 's/^tidewell\.\(.*\)\.1\.in$/\1/')
[[ -n $man_languages ]] || fail "no translated manual page in $src/packaging"
for lang in $man_languages; do
  expected+=$'\n'"usr/share/man/$lang/man1/Tidewell.1"$'\n'"usr/share/man/$lang/man1/tidewell.1"
done
expected=$(LC_ALL=C sort <<<"$expected")

check_list() { # tree, expected list
  local got
  got=$(tree_files "$1")
  [[ "$got" == "$2" ]] || fail "$1 holds other files than expected:
$(diff <(echo "$2") <(echo "$got") || true)"
}

# --- cmake --install ---
root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log" \
  || { cat "$work/install.log" >&2; fail "cmake --install failed"; }
check_list "$root" "$expected"

[[ $(readlink "$root/usr/bin/tidewell") == Tidewell ]] || fail "bin/tidewell is not a link to Tidewell"
[[ -x "$root/usr/bin/Tidewell" ]] || fail "bin/Tidewell is not executable"
out=$("$root/usr/bin/tidewell" --version) || fail "the installed program's --version failed"
[[ $out == "Tidewell $version" ]] || fail "--version through the link says [$out]"

for size in 16 32 48 128; do
  png="$root/usr/share/icons/hicolor/${size}x$size/apps/tidewell.png"
  # The PNG header's width and height, big-endian at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
  [[ "$w $h" == "$size $size" ]] || fail "the ${size}x$size icon is ${w}x$h"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/tidewell.svg" || fail "the scalable icon is no SVG"

desktop="$root/usr/share/applications/tidewell.desktop"
metainfo="$root/usr/share/metainfo/tidewell.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate refused tidewell.desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused the AppStream data"
grep -q '<launchable type="desktop-id">tidewell.desktop</launchable>' "$metainfo" \
  || fail "the AppStream data does not launch tidewell.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream data has no release $version"
grep -qx 'Icon=tidewell' "$desktop" || fail "the desktop entry names another icon"

man_warnings() { # a manual page: what man says when formatting it, as lintian asks it
  LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null
}
if command -v man >/dev/null; then
  # Each from its language's root, where the link page's ".so man1/tidewell.1" points.
  for lang in "" $man_languages; do
    base=$root/usr/share/man${lang:+/$lang}
    for page in man1/tidewell.1 man1/Tidewell.1; do
      warnings=$(cd "$base" && man_warnings "$page")
      [[ -z $warnings ]] || fail "man warns about ${lang:+$lang/}$page: $warnings"
    done
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$base/man1/tidewell.1" 2>/dev/null | col -b)
    for word in --help --version --import XDG_DATA_HOME LANGUAGE; do
      grep -q -- "$word" <<<"$text" || fail "the manual page ${lang:-in English} does not tell $word"
    done
  done
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/usr/share/man/de/man1/tidewell.1" 2>/dev/null | col -b)
  grep -q "BESCHREIBUNG" <<<"$text" || fail "the German manual page has no BESCHREIBUNG"
fi

# --- The Debian package ---
if [[ $want_deb != deb ]]; then
  echo "PASS (the package is checked in the normal build only)"
  exit 0
fi
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "PASS (no $tool here: the package is not checked)"; exit 0; }
done
(cd "$build" && cpack -G DEB -B "$work/pkg") >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
deb="$work/pkg/tidewell_${version}_$(dpkg --print-architecture).deb"
[[ -f $deb ]] || fail "no $(basename "$deb"): $(ls "$work/pkg")"

dpkg-deb -x "$deb" "$work/deb"
check_list "$work/deb" "$(echo "$expected" | sed -e 's|man1/\(.*\)\.1$|man1/\1.1.gz|' -e 's|/changelog$|/changelog.gz|' | LC_ALL=C sort)"
gzip -t "$work/deb/usr/share/man/man1/tidewell.1.gz" || fail "the packaged manual page is no gzip file"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == tidewell && $(field Version) == "$version" ]] || fail "package $(field Package) $(field Version)"
[[ $(field Section) == utils ]] || fail "section $(field Section)"
[[ $(field Maintainer) == *@* ]] || fail "maintainer without an address: $(field Maintainer)"
depends=$(field Depends)
# Computed from the program's libraries, plus the SQLite driver it loads as a plug-in.
for pkg in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libqt6sql6-sqlite libical3; do
  grep -qE "(^|, )$pkg( |,|$)" <<<"$depends" || fail "Depends lacks $pkg: $depends"
done
[[ $(field Recommends) == "pipewire-bin | pulseaudio-utils | alsa-utils, fonts-liberation, qt6-translations-l10n" ]] \
  || fail "Recommends: $(field Recommends)"
[[ $(field Description) == *$'\n'* ]] || fail "the description has no long text"

if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 \
    || { cat "$work/lintian.log" >&2; fail "lintian reports errors"; }
  cat "$work/lintian.log"
  for tag in maintscript-calls-ldconfig hardening-no-bindnow hardening-no-fortify-functions hardening-no-relro; do
    if grep -q "$tag" "$work/lintian.log"; then fail "lintian warns $tag"; fi
  done
else
  echo "lintian is not installed: the package was not linted"
fi
echo "PASS"
