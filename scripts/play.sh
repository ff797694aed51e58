#!/usr/bin/env bash
# Installs what is missing, builds the release and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVEL_TESTS=OFF >/dev/null
cmake --build build/release -j 2
exec ./build/release/torvel
