#!/usr/bin/env bash
# scripts/fuzz.sh over two stand-in programs, one that finds nothing and one
# that reports a crash on its input as libFuzzer does: the stage must fail,
# name the crashing target, print its report and the input as base64, and
# still tell how the other target went.
# Usage: fuzz_script_check.sh SOURCE_DIR
set -uo pipefail
source_dir="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/programs"

cat >"$work/programs/fuzz_quiet" <<'PROGRAM'
#!/usr/bin/env bash
echo "Done 42 runs in 1 second(s)"
PROGRAM
cat >"$work/programs/fuzz_crashing" <<'PROGRAM'
#!/usr/bin/env bash
for argument in "$@"; do
  case "$argument" in -artifact_prefix=*) prefix="${argument#-artifact_prefix=}" ;; esac
done
printf 'boom' >"${prefix}crash-0123"
echo "==7==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x1"
exit 1
PROGRAM
chmod +x "$work/programs/"*

output=$(QUORVEL_FUZZ_PROGRAMS="$work/programs" QUORVEL_FUZZ_BUILD="$work/build" \
  bash "$source_dir/scripts/fuzz.sh" --ci 2>&1)
status=$?
echo "$output"
fail() {
  echo "fuzz_script_check: $1"
  exit 1
}
((status != 0)) || fail "the stage passed despite a crash"
grep -q "fuzz: FAILED crashing" <<<"$output" || fail "the crashing target is not named"
grep -q "AddressSanitizer: heap-buffer-overflow" <<<"$output" || fail "the report is missing"
grep -q "^$(printf 'boom' | base64)$" <<<"$output" || fail "the input is not printed as base64"
grep -q "fuzz: ok quiet: Done 42 runs in 1 second" <<<"$output" || fail "the quiet target is not reported"
grep -q "fuzz: 2 targets, 1 failed" <<<"$output" || fail "no summary line"
echo "fuzz_script_check: ok"
