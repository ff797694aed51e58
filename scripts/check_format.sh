#!/usr/bin/env bash
# Fails when a source file differs from what clang-format makes of it with the checked-in
# .clang-format. Usage: check_format.sh [CLANG_FORMAT]
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -n 20 -P 2 "${1:-clang-format}" --dry-run --Werror
echo "format: ok"
