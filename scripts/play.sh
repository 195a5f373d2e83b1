#!/usr/bin/env bash
# Installs what is missing, builds the game and the demo world, and starts the game there.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
cd build/default/demo
exec ../quorvel
