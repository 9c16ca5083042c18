#!/usr/bin/env bash
# The include rule of the window code: src/ui is divided into rooms, and a room includes only
# the rooms listed before it (and itself). Lists every include that points up to a later room,
# every include of the window code that names no room, and every source file that stands in
# src/ui outside a room.
#
#   scripts/kamerregel.sh           # the violations; exit code 1 when there is any
#   scripts/kamerregel.sh --telling # the same list, then the number of includes per pair of
#                                   # rooms; always exit code 0 (for measuring)
#
# The rooms and their order are described in src/README.md.
set -euo pipefail

kamers=(bronnen dialogen document grid panelen commandos venster)

telling=0
case "${1:-}" in
    --telling) telling=1 ;;
    "") ;;
    -h|--help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "kamerregel: unknown option $1 (see --help)" >&2; exit 2 ;;
esac

ui="$(cd "$(dirname "$0")/.." && pwd)/src/ui"
[ -d "$ui" ] || { echo "kamerregel: $ui not found" >&2; exit 2; }

# The place of a room in the order; nothing for a name that is no room.
plaats() {
    local i
    for i in "${!kamers[@]}"; do
        [ "${kamers[$i]}" = "$1" ] && { echo "$i"; return; }
    done
}

overtredingen=0
declare -A paren=()

while IFS= read -r bestand; do
    relatief="${bestand#"$ui"/}"
    kamer="${relatief%%/*}"
    if [ "$kamer" = "$relatief" ] || [ -z "$(plaats "$kamer")" ]; then
        echo "src/ui/$relatief: outside every room"
        overtredingen=$((overtredingen + 1))
        continue
    fi
    eigen=$(plaats "$kamer")
    while IFS=: read -r regel tekst; do
        doel="${tekst#*\"ui/}"
        doel="${doel%%\"*}"
        doelkamer="${doel%%/*}"
        doelplaats=$(plaats "$doelkamer")
        if [ "$doelkamer" = "$doel" ] || [ -z "$doelplaats" ]; then
            echo "src/ui/$relatief:$regel: includes ui/$doel, which is in no room"
            overtredingen=$((overtredingen + 1))
            continue
        fi
        paren["$kamer -> $doelkamer"]=$(( ${paren["$kamer -> $doelkamer"]:-0} + 1 ))
        if [ "$doelplaats" -gt "$eigen" ]; then
            echo "src/ui/$relatief:$regel: $kamer includes ui/$doel of the later room $doelkamer"
            overtredingen=$((overtredingen + 1))
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"ui/' "$bestand" || true)
done < <(find "$ui" -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort)

if [ "$telling" -eq 1 ]; then
    echo "violations: $overtredingen"
    for paar in "${!paren[@]}"; do
        echo "$paar: ${paren[$paar]}"
    done | LC_ALL=C sort
    exit 0
fi
if [ "$overtredingen" -gt 0 ]; then
    echo "kamerregel: $overtredingen violation(s) of the include rule of src/ui" >&2
    exit 1
fi
