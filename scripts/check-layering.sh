#!/usr/bin/env bash
# Only src/platform may include the system libraries or reach files, the clock
# and the environment directly; everything else goes through the platform layer.
set -uo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

status=0
report() {
  echo "$1"
  status=1
}

while IFS= read -r file; do
  while IFS= read -r hit; do
    report "$file: $hit"
  done < <(grep -nE '#\s*include\s*[<"](SDL|libav|libsw|jpeglib|jerror|png|mpg123|iconv|fstream|filesystem)' "$file")
  while IFS= read -r hit; do
    report "$file: $hit"
  done < <(grep -nE '(\bfopen\s*\(|(^|[^A-Za-z0-9_:.>])open\s*\(|std::filesystem|(^|[^A-Za-z0-9_])time\s*\(|\blocaltime|\bgetenv\s*\()' "$file")
done < <(find src -path src/platform -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)

if ((status == 0)); then
  echo "layering: ok"
fi
exit $status
