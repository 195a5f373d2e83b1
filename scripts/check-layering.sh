#!/usr/bin/env bash
# Only src/platform may include the system libraries or reach files, the clock
# and the environment directly; everything else goes through the platform layer.
# And the save room includes nothing of the title's.
# Usage: check-layering.sh [ROOT]   (ROOT holds the src/ folder to check)
# Prints one line per offending line ("file:line: text") and fails when there is any.
set -uo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root" || exit 2

# Headers of the libraries the platform layer wraps, and of direct file access.
headers='#\s*include\s*[<"](SDL|libav|libsw|jpeglib|jerror|turbojpeg|png|mpg123|iconv|fstream|filesystem|dirent\.h|fcntl\.h|chrono|ctime|time\.h|sys/time\.h)'
# Calls that open files, read the clock or read the environment.
calls='(\b(fopen|freopen|fdopen|opendir|openat|creat|getenv|secure_getenv|setenv|localtime|localtime_r|gmtime|gmtime_r|clock_gettime|gettimeofday|timeGetTime|SDL_GetTicks|SDL_GetTicks64)\s*\(|(^|[^A-Za-z0-9_:.>])open\s*\(|(^|[^A-Za-z0-9_])time\s*\(|std::filesystem|\b(i|o)?fstream\b|\b(steady|system|high_resolution)_clock\b|\benviron\b)'

# One pass over every file: comments are no code, so what follows // is dropped
# before matching and a sentence cannot offend.
hits="$(find src -path src/platform -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort |
  HEADERS="$headers" CALLS="$calls" xargs -r perl -ne '
    BEGIN { $re = qr/$ENV{HEADERS}|$ENV{CALLS}/ }
    s{//.*$}{};
    print "$ARGV:$.:$_" if /$re/;
    close ARGV if eof;')"
# The save room knows no screen above it: the title's load screen passes in
# what a load leaves, so src/game/save includes nothing of src/game/title.
if [[ -d src/game/save ]]; then
  upward="$(grep -rnE '^\s*#\s*include\s*"game/title/' src/game/save)"
  [[ -n $upward ]] && hits="${hits:+$hits$'\n'}$upward"
fi
status=0
if [[ -n $hits ]]; then
  echo "$hits"
  status=1
fi

if ((status == 0)); then
  echo "layering: ok"
fi
exit $status
