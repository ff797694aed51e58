#!/usr/bin/env bash
# Installs what is missing, builds the release for /usr and makes a Debian package of it.
# Usage: package.sh [BUILD_DIR [CMAKE_OPTION...]] (default build/package, without the tests).
# Install it with: sudo apt install ./build/package/torvel_*.deb
# TORVEL_WERROR=ON makes every warning of the release build an error (the test command sets it,
# and builds the tests in the same tree: one build is tested and packaged).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/package}
shift || true
bash scripts/setup.sh
# The distribution's hardening (stack protector, fortified functions, read-only relocations,
# immediate binding) without its -g and -O2: the release keeps its own -O3, and no debug
# symbols go into the package.
hardening() {
  local f out=()
  for f in $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"); do
    case $f in -g | -O2) ;; *) out+=("$f") ;; esac
  done
  echo "${out[*]}"
}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVEL_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DTORVEL_WERROR="${TORVEL_WERROR:-OFF}" -DCMAKE_UNITY_BUILD=ON \
  -DCMAKE_CXX_FLAGS="$(hardening CPPFLAGS) $(hardening CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(hardening LDFLAGS)" "$@" >/dev/null
cmake --build "$dir" -j 2
rm -f "$dir"/*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/*.deb
