#!/usr/bin/env bash
# Builds the file readers' fuzz targets with clang and runs each for RUNS inputs (default
# 1000000), starting from the valid files in fuzz/seeds. Any crash, leak or broken round trip
# stops it with the input that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-1000000}
bash scripts/setup.sh
# -O1 with line tables only, as fuzzing builds usually are: quick to build, fast enough to run,
# and a crash still names its file and line.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" -DCMAKE_UNITY_BUILD=ON \
  -DTORVEL_FUZZ=ON -DTORVEL_WERROR=ON >/dev/null
cmake --build build/fuzz -j 2
for target in save record history; do
  corpus=$(mktemp -d)
  cp fuzz/seeds/$target/* "$corpus"/
  echo "== ${target}_reader_fuzz, $runs inputs"
  log=$(mktemp)
  status=0
  ASAN_OPTIONS=detect_leaks=1 ./build/fuzz/fuzz/${target}_reader_fuzz -runs="$runs" -max_len=4096 \
    -print_final_stats=1 "$corpus" >"$log" 2>&1 || status=$?
  if [ $status -ne 0 ]; then tail -40 "$log"; exit $status; fi
  grep -E '^(Done|stat::number_of_executed_units)' "$log"
  rm -rf "$corpus" "$log"
done
