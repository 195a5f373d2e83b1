#!/usr/bin/env bash
# Installs the Debian packages the project needs, only when something is missing.
# Usage: install-deps.sh [--fuzz]   (--fuzz adds clang 14 and its sanitizer and
# libFuzzer runtimes for the fuzz preset; clang only recommends the runtimes)
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake ninja-build pkg-config clang-format
  # platform layer
  libsdl2-dev libjpeg62-turbo-dev libpng-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # GNU Unifont's bitmaps: the demo world's Chinese font is made from them,
  # and the game's message boxes draw their text with them at run time
  unifont
  # optional real-window checks
  xvfb
)

if [[ "${1:-}" == "--fuzz" ]]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [[ $(id -u) -ne 0 ]]; then
  SUDO="sudo"
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
