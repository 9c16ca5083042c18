#!/usr/bin/env bash
# Times `zelk-cli report` (whole process: start, read, recalculate, lay out, write the PDF)
# on the report buildings of `zelk-voorbeelden --bench`: a typical building (8 layers,
# 2 stairwells, 3 scenarios) and the largest (100 layers, 100 stairwells, 10 scenarios,
# 50 persons per floor). Prints wall time, pages, pages per second and peak memory, and
# the same building with 2 scenarios instead of 10, whose peak memory shows
# that memory does not grow with the page count.
# Usage: bench/bench_rapport.sh [BUILD_DIR] [WORK_DIR]   (RUNS=9 runs of the typical building)
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
WERK="${2:-$(mktemp -d)}"
RUNS="${RUNS:-9}"
CLI="$BUILD/src/cli/zelk-cli"
GEN="$BUILD/src/cli/zelk-voorbeelden"
[ -x "$CLI" ] && [ -x "$GEN" ] || { echo "Build zelk-cli and zelk-voorbeelden in $BUILD first." >&2; exit 2; }
mkdir -p "$WERK"
"$GEN" --bench "$WERK" >/dev/null

mediaan() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# One run: wall seconds, peak MiB and the page count of the PDF.
een_run() {
    local begin einde m
    begin=$(date +%s%N)
    /usr/bin/time -o "$WERK/time.out" -f "%M" "$CLI" report "$1" -o "$2" >/dev/null
    einde=$(date +%s%N)
    read -r m <"$WERK/time.out"
    printf '%s %s %s\n' "$(awk -v n=$((einde - begin)) 'BEGIN { printf "%.4f", n / 1e9 }')" \
        "$(awk -v k="$m" 'BEGIN { printf "%.1f", k / 1024 }')" \
        "$(pdfinfo "$2" | awk '/^Pages:/ { print $2 }')"
}

# /usr/bin/time does not pass on the exit code; check it once.
"$CLI" report "$WERK/typisch.zlk" -o "$WERK/typisch.pdf" >/dev/null

tijden=()
piek=0
for _ in $(seq "$RUNS"); do
    read -r t m p < <(een_run "$WERK/typisch.zlk" "$WERK/typisch.pdf")
    tijden+=("$t")
    piek=$(awk -v a="$piek" -v b="$m" 'BEGIN { print (b > a) ? b : a }')
done
echo "report typisch (8 layers, 2 stairwells, 3 scenarios): $(printf '%s\n' "${tijden[@]}" | mediaan) s median of $RUNS, $p pages, peak $piek MiB"

read -r t m p < <(een_run "$WERK/rapport-maximaal.zlk" "$WERK/rapport-maximaal.pdf")
read -r t2 m2 p2 < <(een_run "$WERK/rapport-2-scenarios.zlk" "$WERK/rapport-2-scenarios.pdf")
echo "report 100 layers, 100 stairwells, 2 scenarios: $t2 s, $p2 pages, peak $m2 MiB"
echo "report maximaal (100 layers, 100 stairwells, 10 scenarios): $t s, $p pages, $(awk -v p="$p" -v t="$t" 'BEGIN { printf "%.0f", p / t }') pages/s, peak $m MiB, $(du -m "$WERK/rapport-maximaal.pdf" | cut -f1) MB"
