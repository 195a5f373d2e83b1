#!/usr/bin/env bash
# Fails when a C++ file of the project differs from .clang-format. The layering
# check's fixture is left as written: its line numbers are what that test expects.
# Usage: check-format.sh [ROOT]
set -uo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root" || exit 2

if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is not installed (scripts/install-deps.sh installs it)"
  exit 1
fi

find src tools tests bench fuzz -path tests/platform/layering_fixture -prune -o \
  \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
  xargs -0 clang-format --dry-run --Werror && echo "format: ok"
