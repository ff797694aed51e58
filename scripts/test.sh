#!/usr/bin/env bash
# Installs what is missing, then: builds the release as the package is built (hardening flags,
# warnings as errors) together with the tests, runs every test on it and makes the Debian
# package of that same build, which lintian then checks; builds the file readers' fuzz targets
# with clang and gives each a short run; builds with clang and runs every test again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
# Most tests wait on a window system or a child process more than on the processor.
tests_at_once=4

stamp() { echo "== $1 ($(date -u +%T))"; }

stamp "release build with the tests: build/test"
TORVEL_WERROR=ON bash scripts/package.sh build/test -DTORVEL_TESTS=ON

# The fuzz run builds with clang while the tests and lintian leave the processors idle; its
# output follows theirs. scripts/fuzz.sh alone runs a million inputs.
fuzz_log=$(mktemp)
trap 'rm -f "$fuzz_log"' EXIT
bash scripts/fuzz.sh 20000 >"$fuzz_log" 2>&1 &
fuzz=$!

# The sanitizer build goes on while the release's tests wait on their windows; its output follows
# theirs. It is built with clang, which builds this tree in about half the time g++ takes (and
# holds it to a second compiler's warnings); line tables are all the sanitizers' reports need of
# the debug information (-g1), and the full tables would be the larger part of this build's time.
asan_log=$(mktemp)
trap 'rm -f "$fuzz_log" "$asan_log"' EXIT
(cmake -S . -B build/asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTORVEL_WERROR=ON \
   -DCMAKE_BUILD_TYPE=Debug -DTORVEL_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_UNITY_BUILD=ON \
   >/dev/null && cmake --build build/asan -j 2) >"$asan_log" 2>&1 &
asan=$!

stamp "tests of the release"
ctest --test-dir build/test --output-on-failure -j $tests_at_once
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning build/test/torvel_*.deb
fi

stamp "fuzz"
fuzz_status=0
wait $fuzz || fuzz_status=$?
cat "$fuzz_log"
[ $fuzz_status -eq 0 ] || exit $fuzz_status

stamp "sanitizers: build/asan"
asan_status=0
wait $asan || asan_status=$?
tail -n 5 "$asan_log"
if [ $asan_status -ne 0 ]; then cat "$asan_log"; exit $asan_status; fi
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j $tests_at_once
stamp "done"
