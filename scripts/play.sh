#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/lib/display.sh
cmake -S . -B build -G Ninja >/dev/null
build_lock cmake --build build --target quadrilla
exec ./build/shell/quadrilla "$@"
