#!/usr/bin/env bash
# Installs what is missing, builds what playing needs (the game and the demo
# world; no tests, benchmarks or fuzz targets, no debug information, the
# world's writer unoptimised, as unity units) and starts the game there.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset play
cmake --build --preset play --target quorvel demo_world
cd build/play/demo
exec ../quorvel
