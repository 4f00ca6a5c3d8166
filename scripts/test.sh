#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh              normal build in build/
#   scripts/test.sh --sanitize   AddressSanitizer + UBSan build in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/lib/display.sh
source scripts/lib/sanitize.sh

build=build
flags=(-G Ninja)
if [ "${1:-}" = "--sanitize" ]; then
  build=$sanitize_build
  flags=("${sanitize_flags[@]}")
  sanitize_environment
fi
cmake -S . -B "$build" "${flags[@]}" >/dev/null
build_lock cmake --build "$build"
ctest --test-dir "$build" --output-on-failure --no-tests=error -j2
