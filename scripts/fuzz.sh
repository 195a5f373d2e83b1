#!/usr/bin/env bash
# Builds the fuzz preset (clang 14, libFuzzer under the sanitizers) and runs
# the fuzz targets: each first over its seeds and its checked-in findings,
# then for its time with its dictionary, nproc targets at a time.
#
# Usage: scripts/fuzz.sh [--ci] [TARGET SECONDS]
#   no target: every target for 20 s; TARGET SECONDS: that one, that long.
#   --ci: the CI stage (the same run; a finding is printed whole, as base64,
#   since CI keeps no files).
# A crash, timeout, leak or out-of-memory fails the run and prints the target,
# the report and the input. Grown corpora stay in build/fuzz/corpus/<target>,
# findings in build/fuzz/findings/<target>/ (docs/fuzzing.md).
#
# QUORVEL_FUZZ_PROGRAMS=DIR runs the fuzz_* programs found there instead of
# building, and QUORVEL_FUZZ_BUILD=DIR keeps seeds, corpora, findings and logs
# there instead of build/fuzz (the script's own test uses both).
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
started=$SECONDS

ci=0
if [[ "${1:-}" == "--ci" ]]; then
  ci=1
  shift
fi
only="${1:-}"
seconds="${2:-20}"
if [[ -n "$only" && $# -ne 2 ]]; then
  echo "usage: scripts/fuzz.sh [--ci] [TARGET SECONDS]" >&2
  exit 2
fi

build="${QUORVEL_FUZZ_BUILD:-build/fuzz}"
programs="${QUORVEL_FUZZ_PROGRAMS:-}"
if [[ -z "$programs" ]]; then
  scripts/install-deps.sh --fuzz || exit 1
  cmake --preset fuzz >/dev/null || exit 1
  cmake --build --preset fuzz --target fuzz_programs || exit 1
  programs=build/fuzz/fuzz
  rm -rf "$build/seeds"
  "$programs/quorvel_fuzz_seeds" "$build/seeds" || exit 1
fi
mkdir -p "$build/seeds" "$build/corpus" "$build/findings" "$build/logs"
# The programs run in working folders of their own: every path they get is absolute.
build=$(realpath "$build")
programs=$(realpath "$programs")

targets=()
for program in "$programs"/fuzz_*; do
  [[ -x "$program" ]] || continue
  name="${program##*/fuzz_}"
  if [[ -z "$only" || "$only" == "$name" ]]; then
    targets+=("$name")
  fi
done
if ((${#targets[@]} == 0)); then
  echo "fuzz: no target ${only:+named $only }in $programs" >&2
  exit 2
fi

# One target: its findings and seeds once, then the timed run. The log holds
# libFuzzer's report; a finding lands under findings/<target>/.
run_target() {
  local name=$1
  local program="$programs/fuzz_$name"
  local log="$build/logs/$name.log"
  local findings="$build/findings/$name/"
  local dictionary=()
  [[ -f "fuzz/dictionaries/$name.dict" ]] && dictionary=("-dict=$PWD/fuzz/dictionaries/$name.dict")
  rm -rf "$findings"
  mkdir -p "$findings" "$build/corpus/$name" "$build/seeds/$name"
  local options=(-timeout=10 -rss_limit_mb=2048 "-artifact_prefix=$findings")
  local regressions=("$PWD/tests/fuzz-regressions/$name"/*)
  {
    if [[ -e "${regressions[0]}" ]]; then
      "$program" "${options[@]}" "${regressions[@]}" || return 1
    fi
    "$program" "${options[@]}" "${dictionary[@]}" "-max_total_time=$seconds" -print_final_stats=0 \
      "$build/corpus/$name" "$build/seeds/$name" || return 1
  } >"$log" 2>&1
}

report() {
  local name=$1
  echo "fuzz: FAILED $name"
  echo "---- report ($build/logs/$name.log) ----"
  grep -v '^#[0-9]\|^INFO:\|^headless:' "$build/logs/$name.log" | tail -n 60
  for finding in "$build/findings/$name/"*; do
    [[ -f "$finding" ]] || continue
    if ((ci)); then
      echo "---- input $finding, base64 ----"
      base64 "$finding"
    else
      echo "---- input: $finding ----"
    fi
  done
}

jobs_at_once=$(nproc)
declare -A pids=()
failed=()
# Waits for the next target to end and tells how it went.
collect() {
  local done_pid status
  wait -n -p done_pid "${!pids[@]}"
  status=$?
  local name=${pids[$done_pid]}
  unset "pids[$done_pid]"
  if ((status == 0)); then
    echo "fuzz: ok $name: $(grep -o 'Done [0-9]* runs in [0-9]* second' "$build/logs/$name.log" | tail -n 1)s"
  else
    failed+=("$name")
    report "$name"
  fi
}
for name in "${targets[@]}"; do
  while ((${#pids[@]} >= jobs_at_once)); do
    collect
  done
  run_target "$name" &
  pids[$!]=$name
done
while ((${#pids[@]} > 0)); do
  collect
done

echo "fuzz: ${#targets[@]} targets, ${#failed[@]} failed, stage $((SECONDS - started)) s"
if ((${#failed[@]} > 0)); then
  echo "fuzz: failed: ${failed[*]}"
  exit 1
fi
