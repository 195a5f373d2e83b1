#!/usr/bin/env bash
# Installs what is missing, builds what playing needs (the game and the demo
# world; no tests, benchmarks or fuzz targets) and starts the game there.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default
cmake --build --preset default --target quorvel demo_world
cd build/default/demo
exec ../quorvel
