#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once plain with warnings as errors,
# once under AddressSanitizer and UndefinedBehaviorSanitizer; then builds the release package
# with warnings as errors and has lintian check it; then the file readers' fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

run() {
  local dir=$1; shift
  echo "== $dir"
  cmake -S . -B "$dir" -G Ninja -DTORVEL_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j 2
  ctest --test-dir "$dir" --output-on-failure -j 2
}

run build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run build/asan -DCMAKE_BUILD_TYPE=Debug -DTORVEL_SANITIZE=ON

# The release as a distribution builds it, warnings as errors, made into the Debian package;
# lintian then finds no error and no warning in it.
echo "== package"
TORVEL_WERROR=ON bash scripts/package.sh
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning build/package/torvel_*.deb
fi

# The file readers under libFuzzer, a short fixed run; scripts/fuzz.sh runs a million inputs.
echo "== fuzz"
bash scripts/fuzz.sh 20000
