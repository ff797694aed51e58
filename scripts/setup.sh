#!/usr/bin/env bash
# Installs what the build, the game and the tests need, only when it is missing.
set -euo pipefail
need=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev
      libbenchmark-dev xvfb xauth fonts-dejavu-core fonts-dejavu-extra clang
      desktop-file-utils appstream dpkg-dev lintian man-db shared-mime-info xdg-utils
      libfile-mimeinfo-perl at-spi2-core python3-pyatspi dbus-bin)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
