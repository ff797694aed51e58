#!/usr/bin/env bash
# Installs what is missing, builds the release with the benchmarks and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVEL_TESTS=OFF -DTORVEL_BENCH=ON >/dev/null
cmake --build build/bench -j 2
./build/bench/bench/torvel_bench "$@"
./build/bench/bench/files_bench "$@"
./build/bench/bench/frames_bench
