#!/usr/bin/env bash
# Long runs of the test that holds every maximum-occupancy search to a plain scan (every
# count from 0, every percentage, every size in steps of 0,01 m) on random buildings:
#
#   scripts/bezetting-scan.sh ZAAD SECONDEN     # e.g. scripts/bezetting-scan.sh 7 3600
#
# Buildings are made from seed ZAAD, ZAAD + 1, ... until SECONDEN have passed. It builds
# test_calc in $ZELK_BUILD (default build/) first, prints the number of buildings checked and
# every disagreement with its seed, and exits non-zero when there was one.
set -euo pipefail
source "$(dirname "$0")/common.sh"

if [ $# -ne 2 ] || ! [[ "$1" =~ ^[0-9]+$ ]] || ! [[ "$2" =~ ^[0-9]+$ ]] || [ "$2" -eq 0 ]; then
    echo "Gebruik: scripts/bezetting-scan.sh ZAAD SECONDEN (twee gehele getallen, SECONDEN > 0)" >&2
    exit 2
fi
cmake --build "$ZELK_BUILD" --target test_calc --parallel "$(nproc)" >/dev/null
ZELK_BEZETTING_ZAAD="$1" ZELK_BEZETTING_SECONDEN="$2" \
    "$ZELK_BUILD/tests/test_calc" --gtest_filter='BezettingScan.*' --gtest_brief=1
