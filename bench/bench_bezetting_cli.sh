#!/usr/bin/env bash
# Times `zelk-cli bezetting` on the office sample as a whole process (start, reading the
# project, every scenario's search with reserve and needed sizes, the tables): the median wall
# time and the user + system CPU of RUNS runs (default 11).
# Usage: bench/bench_bezetting_cli.sh [BUILD_DIR]
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
RUNS="${RUNS:-11}"
CLI="$BUILD/src/cli/zelk-cli"
PROJECT="$ROOT/examples/kantoor-de-wissel.zlk"
[ -x "$CLI" ] || { echo "Build zelk-cli in $BUILD first." >&2; exit 2; }
"$CLI" bezetting "$PROJECT" >/dev/null

UIT="$(mktemp)"
trap 'rm -f "$UIT"' EXIT
for _ in $(seq "$RUNS"); do
    begin=$(date +%s%N)
    /usr/bin/time -o "$UIT.cpu" -f "%U %S" "$CLI" bezetting "$PROJECT" >/dev/null
    einde=$(date +%s%N)
    read -r u s <"$UIT.cpu"
    awk -v n=$((einde - begin)) -v u="$u" -v s="$s" 'BEGIN { printf "%.1f %.1f\n", n / 1e6, (u + s) * 1000 }' >>"$UIT"
done
rm -f "$UIT.cpu"
sort -g "$UIT" | awk '{ w[NR] = $1; c[NR] = $2 } END {
    m = (NR + 1) / 2; printf "zelk-cli bezetting kantoor-de-wissel.zlk: %s ms wall (median of %d), %s ms CPU\n", w[int(m)], NR, c[int(m)] }'
