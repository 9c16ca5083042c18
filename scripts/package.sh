#!/usr/bin/env bash
# Builds the Debian package of Zelk: a Release build without tests or benchmarks in
# build-release/ (installing missing Debian packages first), a check of its installed tree,
# then cpack. The package lands in build-release/, named zelk_<version>_<architecture>.deb.
# Usage: scripts/package.sh [extra CMake options]
source "$(dirname "$0")/common.sh"
ZELK_BUILD="${ZELK_PAKKET_BUILD:-$ZELK_ROOT/build-release}"

start=$SECONDS
zelk_install_packages
# The package installs into /usr; the manual pages name the places below it.
zelk_build -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF \
    -DZELK_BENCH=OFF -DZELK_SANITIZE=OFF -DZELK_CORE_ONLY=OFF "$@"
versie=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$ZELK_BUILD/CMakeCache.txt")
# The package must carry the help file, so chmcmd is required here.
bash "$ZELK_ROOT/tests/packaging/installatie.sh" "$ZELK_BUILD" "Zelk V$versie" --met-help
(cd "$ZELK_BUILD" && rm -f zelk_*.deb zelk_*.deb.sha256 && cpack -G DEB)
pakket=$(ls "$ZELK_BUILD"/zelk_*.deb)
echo "Package: $pakket ($(du -k "$pakket" | cut -f1) KiB, built in $((SECONDS - start)) s)"
dpkg-deb -f "$pakket" Package Version Architecture Depends Recommends
