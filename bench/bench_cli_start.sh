#!/usr/bin/env bash
# Times zelk-cli as a whole process on a small project, where starting the program is most of
# the cost: `calc` of the office sample and `--help`, as a batch run over many projects pays
# them per file. Wall time by hyperfine (a plain loop without it), CPU time by perf stat.
# Usage: bench/bench_cli_start.sh [ZELK_CLI [OTHER_ZELK_CLI]]   (RUNS=200 runs each)
# A second program (an older build) is measured the same way, for a before and after.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
RUNS="${RUNS:-200}"
PROJECT="$ROOT/examples/kantoor-de-wissel.zlk"
programmas=("${1:-$ROOT/build/src/cli/zelk-cli}")
[ $# -ge 2 ] && programmas+=("$2")
for cli in "${programmas[@]}"; do
    [ -x "$cli" ] || { echo "No zelk-cli at $cli." >&2; exit 2; }
done

echo "zelk-cli as a whole process on $(nproc) cores, $RUNS runs each, load average $(cut -d' ' -f1-3 /proc/loadavg)"
for cli in "${programmas[@]}"; do
    echo "== $cli"
    echo "Qt libraries linked: $(ldd "$cli" | grep -c 'libQt' || true)"
    for opdracht in "calc $PROJECT" "--help"; do
        echo "-- zelk-cli ${opdracht/$ROOT\//}"
        # shellcheck disable=SC2086
        if command -v hyperfine >/dev/null; then
            hyperfine --style basic --warmup 10 --runs "$RUNS" -N "$cli $opdracht" 2>/dev/null |
                grep -E 'Time|Range'
        else
            begin=$(date +%s%N)
            for _ in $(seq "$RUNS"); do "$cli" $opdracht >/dev/null; done
            einde=$(date +%s%N)
            echo "  mean wall $(awk -v n=$((einde - begin)) -v r="$RUNS" 'BEGIN { printf "%.2f", n / r / 1e6 }') ms"
        fi
        if command -v perf >/dev/null; then
            # shellcheck disable=SC2086
            perf stat -r "$RUNS" -x, -e task-clock "$cli" $opdracht 2>&1 >/dev/null |
                awk -F, '/task-clock/ { printf "  CPU %.2f ms per run (task-clock)\n", $1 }'
        fi
    done
done
