#!/usr/bin/env bash
# Plays the built game headless on a copy of its demo world as a new player
# would: the opening movie runs out, "New game" is clicked on the title and the
# hero walks east a few cells. Fails unless the game runs every frame of the
# session, shows no message box and exits with 0.
# Usage: headless-play-check.sh BUILD_DIR   (holding quorvel and demo/)
set -uo pipefail
build="$(realpath "${1:?usage: headless-play-check.sh BUILD_DIR}")"
if [[ ! -x "$build/quorvel" || ! -f "$build/demo/StrRes.bin" ]]; then
  echo "headless-play: $build holds no built game and demo world" >&2
  exit 2
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$build/demo" "$work/world"
cat >"$work/session.txt" <<'SESSION'
200 move 400 272
205 down left
206 up left      # New game
250 move 498 270
251 down left
287 up left      # east
320 close
SESSION

cd "$work/world" || exit 2
QUORVEL_HEADLESS=1 QUORVEL_INPUT="$work/session.txt" SDL_AUDIODRIVER=dummy "$build/quorvel" 2>"$work/stderr.txt"
status=$?

failed=0
fail() {
  echo "headless-play: $1" >&2
  failed=1
}
((status == 0)) || fail "the game exited with $status"
grep -q '^headless: message box' "$work/stderr.txt" && fail "a message box was shown"
grep -qx 'headless: frames 320' "$work/stderr.txt" || fail "the session did not run its 320 frames"
if ((failed)); then
  cat "$work/stderr.txt" >&2
  exit 1
fi
echo "headless-play: ok (a new game, a walk east, no message box)"
