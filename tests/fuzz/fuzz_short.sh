#!/usr/bin/env bash
# The suite's short run of every harness: builds tests/fuzz with clang++ in a build folder of
# its own (the suite's own build may be gcc's) and runs each harness for a few seconds.
# Usage: fuzz_short.sh <source folder> <build folder> [seconds each]
set -euo pipefail
src=$1 build=$2 seconds=${3:-10}
command -v clang++ >/dev/null || { echo "clang++ is missing (scripts/deps.sh test)"; exit 1; }
cmake -S "$src" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTIDEWELL_FUZZ=ON -DTIDEWELL_TESTS=OFF >"$build.configure.log" 2>&1 ||
  { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j"${TIDEWELL_FUZZ_JOBS:-4}" --target tidewell_fuzzers >"$build.build.log" 2>&1 ||
  { tail -50 "$build.build.log"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-fuzz-short-XXXXXX")
if "$src/tests/fuzz/run_fuzzers.sh" "$build/tests/fuzz" "$seconds" "$work"; then
  rm -rf "$work"
else
  exit 1
fi
