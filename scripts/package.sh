#!/usr/bin/env bash
# Installs what is missing, builds the release for /usr and makes a Debian package of it in
# build/package/. Install it with: sudo apt install ./build/package/torvel_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVEL_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build/package -j 2
(cd build/package && cpack -G DEB)
ls build/package/*.deb
