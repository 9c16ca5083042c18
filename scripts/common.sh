# Shared by ./run and ./run-tests: install what is missing, configure once, build.
# shellcheck shell=bash
set -euo pipefail

ZELK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ZELK_BUILD="${ZELK_BUILD:-$ZELK_ROOT/build}"

zelk_install_packages() {
    local wanted missing=()
    wanted=$(grep -v '^\s*#' "$ZELK_ROOT/scripts/debian-packages.txt" | grep -v '^\s*$')
    for pkg in $wanted; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing Debian packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

zelk_build() {
    local generator=()
    command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
    if [ ! -f "$ZELK_BUILD/CMakeCache.txt" ]; then
        cmake -S "$ZELK_ROOT" -B "$ZELK_BUILD" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    elif [ $# -gt 0 ]; then
        cmake -S "$ZELK_ROOT" -B "$ZELK_BUILD" "$@"
    fi
    cmake --build "$ZELK_BUILD" --parallel "$(nproc)"
}
