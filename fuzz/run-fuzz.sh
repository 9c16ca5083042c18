#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-fuzz) and runs each for the given number
# of seconds (default 300), seeded from the test data, the example projects and a few
# projects in the binary format. Inputs that crash land in <corpus>/artefacten; copy each into
# tests/data/persistence/regressie/ so that the regression test keeps it: a project file as
# <name>.zlk, a project in the binary format as <name>.bin (fuzz_binlezer's first byte, the
# mode, left off), each with its expected outcome in <name>.zlk.verwacht or <name>.bin.verwacht.
# An IFC input that crashes (ifc-*) is a fault of the adapter when its stack shows src/ifc, of
# IFC++ otherwise: the window reads IFC files in a child process for that reason.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconden="${1:-300}"
build="${ZELK_FUZZ_BUILD:-$root/build-fuzz}"
werk="${ZELK_FUZZ_CORPUS:-$build/corpus}"
command -v clang++ >/dev/null || { echo "clang++ not found (apt-get install clang)" >&2; exit 1; }

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZELK_FUZZ=ON -DZELK_CORE_ONLY=ON -DZELK_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_projectbestand fuzz_binlezer fuzz_zaden
# The IFC adapter only where IFC++ is installed (libifcplusplus-dev).
ifc=false
cmake --build "$build" --target fuzz_ifc >/dev/null 2>&1 && ifc=true
mkdir -p "$werk/zlk" "$werk/bin" "$werk/ifc" "$werk/artefacten"
"$build/fuzz/fuzz_zaden" "$werk/bin"
"$build/fuzz/fuzz_projectbestand" "$werk/zlk" "$root/tests/data/persistence" "$root/examples" \
    -max_total_time="$seconden" -timeout=10 -artifact_prefix="$werk/artefacten/zlk-"
"$build/fuzz/fuzz_binlezer" "$werk/bin" \
    -max_total_time="$seconden" -timeout=10 -artifact_prefix="$werk/artefacten/bin-"
if $ifc; then
    "$build/fuzz/fuzz_ifc" "$werk/ifc" "$root/tests/data/ifc" -dict="$root/fuzz/ifc.dict" \
        -max_total_time="$seconden" -timeout=10 -rss_limit_mb=4096 -artifact_prefix="$werk/artefacten/ifc-"
fi
