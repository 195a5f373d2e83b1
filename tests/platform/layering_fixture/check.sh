#!/usr/bin/env bash
# Runs the layering check on this fixture tree: it must fail and name exactly
# the lines listed in expected.txt.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
output="$(bash "$here/../../../scripts/check-layering.sh" "$here")"
status=$?
if ((status == 0)); then
  echo "the layering check passed a tree that breaks the rule"
  exit 1
fi
diff <(echo "$output" | cut -d: -f1,2) "$here/expected.txt"
