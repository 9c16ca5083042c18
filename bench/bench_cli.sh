#!/usr/bin/env bash
# Times zelk-cli on the benchmark buildings (tower: 40 layers, 8 stairwells, 300 persons per
# floor, phased on one stairwell; largest: 100 layers, 100 stairwells, 9999 persons on every
# floor) and compares the throughput of the tower's export with dd writing the same number of
# bytes into the same folder.
# Usage: bench/bench_cli.sh [BUILD_DIR] [WORK_DIR]   (runs RUNS=5 times each, median)
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
WERK="${2:-$(mktemp -d)}"
RUNS="${RUNS:-5}"
CLI="$BUILD/src/cli/zelk-cli"
GEN="$BUILD/src/cli/zelk-voorbeelden"
[ -x "$CLI" ] && [ -x "$GEN" ] || { echo "Build zelk-cli and zelk-voorbeelden in $BUILD first." >&2; exit 2; }
mkdir -p "$WERK"
"$GEN" --bench "$WERK" >/dev/null

mediaan() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# Median wall time in seconds and the largest peak memory in MiB of a command.
meet() {
    local tijden=() piek=0 begin einde m
    for _ in $(seq "$RUNS"); do
        begin=$(date +%s%N)
        /usr/bin/time -o "$WERK/time.out" -f "%M" "$@" >/dev/null
        einde=$(date +%s%N)
        read -r m <"$WERK/time.out"
        tijden+=("$(awk -v n=$((einde - begin)) 'BEGIN { printf "%.4f", n / 1e9 }')")
        [ "$m" -gt "$piek" ] && piek=$m
    done
    rm -f "$WERK/time.out"
    printf '%s %s\n' "$(printf '%s\n' "${tijden[@]}" | mediaan)" "$(awk -v k="$piek" 'BEGIN { printf "%.1f", k / 1024 }')"
}

# /usr/bin/time does not pass on the exit code of the command; check it once.
"$CLI" calc "$WERK/toren.zlk" >/dev/null

echo "zelk-cli on $(nproc) cores, median of $RUNS runs, files in $WERK"
read -r t m < <(meet "$CLI" calc "$WERK/toren.zlk")
echo "calc toren:             ${t} s, peak ${m} MiB"
read -r t m < <(meet "$CLI" calc --json "$WERK/toren.zlk")
echo "calc --json toren:      ${t} s, peak ${m} MiB"
RUNS_MAX="${RUNS_MAX:-1}"
read -r t m < <(RUNS=$RUNS_MAX meet "$CLI" calc "$WERK/maximaal.zlk")
echo "calc maximaal:          ${t} s, peak ${m} MiB (median of $RUNS_MAX)"

"$CLI" export "$WERK/toren.zlk"
CSV="$WERK/toren Scenario 1.csv"
BYTES=$(stat -c %s "$CSV")
read -r t m < <(meet "$CLI" export "$WERK/toren.zlk")
echo "export toren:           ${t} s, peak ${m} MiB, $BYTES bytes," \
     "$(awk -v b="$BYTES" -v t="$t" 'BEGIN { printf "%.0f", b / t / 1e6 }') MB/s for the whole command"

# dd: same bytes, same folder, with and without flushing to disk (the export flushes each file
# before it replaces the previous one).
dd_mbs() {
    local waarden=()
    for _ in $(seq "$RUNS"); do
        waarden+=("$(dd if=/dev/zero of="$WERK/dd.out" bs=64k count=$(( (BYTES + 65535) / 65536 )) "$@" 2>&1 |
            awk '/copied/ { for (i = 1; i <= NF; ++i) if ($i == "copied,") printf "%.0f", $1 / $(i + 1) / 1e6 }')")
    done
    rm -f "$WERK/dd.out"
    printf '%s\n' "${waarden[@]}" | mediaan
}
echo "dd conv=fsync:          $(dd_mbs conv=fsync) MB/s"
echo "dd without fsync:       $(dd_mbs) MB/s"

if [ -x "$BUILD/bench/bench_cli_export" ]; then
    # In-process, interleaved with a dd-like write of the same bytes, so that both see the
    # same load on the machine.
    ZELK_BENCH_DIR="$WERK" "$BUILD/bench/bench_cli_export" --benchmark_repetitions="$RUNS" \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true 2>/dev/null |
        grep -E "median|Benchmark"
fi
rm -f "$CSV"
