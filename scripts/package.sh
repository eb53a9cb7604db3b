#!/usr/bin/env bash
# Builds a Release and the Debian package dist/tidewell_<version>_<arch>.deb, then installs it
# with apt (through sudo when not root). With --no-install it only builds the package.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
install=1
[[ ${1:-} == --no-install ]] && install=0
"$root/scripts/deps.sh" build package

build="$root/build-release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTIDEWELL_TESTS=OFF
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB -B "$build/package")
mkdir -p "$root/dist"
deb=$(find "$build/package" -maxdepth 1 -name 'tidewell_*.deb' | head -n1)
cp "$deb" "$root/dist/"
deb="$root/dist/$(basename "$deb")"
echo "Package: $deb"
((install)) || exit 0

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y "$deb"
echo "Installed: start Tidewell from the applications menu, or run tidewell."
