#!/usr/bin/env bash
# Installs a built tree into a scratch prefix and checks what a user's system gets from it: the
# files in their standard places and nothing else, programs that run from there without a
# display, the help file found from the installed program, a menu entry and software-centre
# data that validate, the .zlk file type by name and by contents, and readable manual pages.
# Usage: installatie.sh BUILD_DIR "Zelk V<version>" [--met-help]
set -euo pipefail

build=$1
versietekst=$2
metHelp=false
[ "${3:-}" = --met-help ] && metHelp=true

werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
# A space in the prefix catches paths that are put together without quoting.
prefix="$werk/voor voegsel"
fouten=0
fout() {
    echo "FOUT: $*" >&2
    fouten=$((fouten + 1))
}

cmake --install "$build" --prefix "$prefix" >"$werk/install.log"

# Exactly these files: the help pages live only inside Zelk.chm, and no test program, library
# or header comes along.
verwacht=(
    bin/zelk
    bin/zelk-cli
    libexec/zelk/zelk-cli-tekenen
    share/applications/zelk.desktop
    share/icons/hicolor/scalable/apps/zelk.svg
    share/icons/hicolor/scalable/mimetypes/application-x-zelk-project.svg
    share/man/man1/zelk-cli.1.gz
    share/man/man1/zelk.1.gz
    share/metainfo/nl.vexa.zelk.metainfo.xml
    share/mime/packages/zelk.xml
    share/zelk/examples/congrescentrum-de-veste.zlk
    share/zelk/examples/kantoor-de-wissel.zlk
    share/zelk/examples/school-het-baken.zlk
    share/zelk/examples/woontoren-horizon.zlk
)
$metHelp && verwacht+=(share/zelk/Zelk.chm)
# A build with IFC++ reads IFC files through zelk-cli-ifc.
metIfc=false
[ -x "$build/src/cli/zelk-cli-ifc" ] && metIfc=true
$metIfc && verwacht+=(libexec/zelk/zelk-cli-ifc)
diff <(printf '%s\n' "${verwacht[@]}" | sort) <(cd "$prefix" && find . -type f -printf '%P\n' | sort) ||
    fout "the installed files differ from the expected list (< expected, > installed)"
for programma in bin/zelk bin/zelk-cli libexec/zelk/zelk-cli-tekenen; do
    [ -x "$prefix/$programma" ] || fout "$programma is not executable"
done

# The installed programs run without a display: no X, no Wayland, no offscreen platform.
zonderScherm=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
while read -r programma optie verwachtIn; do
    if ! uit=$("${zonderScherm[@]}" "$prefix/bin/$programma" "$optie" 2>"$werk/stderr"); then
        fout "$programma $optie failed: $(cat "$werk/stderr")"
    elif [[ "$uit" != *"$verwachtIn"* ]]; then
        fout "$programma $optie printed '$uit', expected '$verwachtIn'"
    fi
done <<TABEL
zelk --version $versietekst
zelk -V $versietekst
zelk --help Gebruik:
zelk -h zelk-cli --help
zelk-cli --version $versietekst
zelk-cli --help zelk-cli calc BESTAND.zlk
TABEL
[ "$("${zonderScherm[@]}" "$prefix/bin/zelk" --version)" = "$versietekst" ] ||
    fout "zelk --version prints more than the version"
"$prefix/bin/zelk-cli" calc "$prefix/share/zelk/examples/kantoor-de-wissel.zlk" >"$werk/calc.txt" ||
    fout "zelk-cli cannot calculate the installed sample project"

# zelk-cli loads no Qt library for the commands that draw nothing, and hands report and grafiek
# to the installed zelk-cli-tekenen, found from its own folder under any prefix.
for opdracht in --help "calc $prefix/share/zelk/examples/kantoor-de-wissel.zlk"; do
    # shellcheck disable=SC2086
    if LD_DEBUG=libs "$prefix/bin/zelk-cli" $opdracht 2>&1 >/dev/null | grep -q 'libQt6'; then
        fout "zelk-cli $opdracht loads a Qt library"
    fi
done
"${zonderScherm[@]}" "$prefix/bin/zelk-cli" report "$prefix/share/zelk/examples/kantoor-de-wissel.zlk" \
    -o "$werk/rapport.pdf" >"$werk/rapport.txt" 2>&1 &&
    [ "$(head -c 5 "$werk/rapport.pdf")" = "%PDF-" ] ||
    fout "the installed zelk-cli writes no report: $(cat "$werk/rapport.txt")"
mkdir "$werk/grafieken"
"${zonderScherm[@]}" "$prefix/bin/zelk-cli" grafiek "$prefix/share/zelk/examples/kantoor-de-wissel.zlk" \
    --scenario 1 --trappenhuis 1 -o "$werk/grafieken" >"$werk/grafiek.txt" 2>&1 &&
    [ -s "$werk/grafieken/kantoor-de-wissel Brand 3e verdieping verloop Trappenhuis Noord.png" ] ||
    fout "the installed zelk-cli draws no graph: $(cat "$werk/grafiek.txt") $(ls "$werk/grafieken")"

# ifc is handed to the installed zelk-cli-ifc; calc and --help never load IFC++.
for opdracht in --help "calc $prefix/share/zelk/examples/kantoor-de-wissel.zlk"; do
    # shellcheck disable=SC2086
    if LD_DEBUG=libs "$prefix/bin/zelk-cli" $opdracht 2>&1 >/dev/null | grep -q 'libIfcPlusPlus'; then
        fout "zelk-cli $opdracht loads IFC++"
    fi
done
if $metIfc; then
    "$prefix/bin/zelk-cli" ifc "$(dirname "$0")/../data/ifc/kantoor-ifc4-meter.ifc" -o "$werk/ifc.zlk" \
        >"$werk/ifc.txt" 2>&1 && "$prefix/bin/zelk-cli" calc "$werk/ifc.zlk" >/dev/null 2>&1 ||
        fout "the installed zelk-cli makes no project of an IFC file: $(cat "$werk/ifc.txt")"
fi

# zelk --help names the help file the program uses: the installed one, or, without it, the
# place beside the program as a missing file.
helpregel=$("${zonderScherm[@]}" "$prefix/bin/zelk" --help | grep '^Helpbestand: ' || true)
echte=$(realpath "$prefix")
if $metHelp; then
    [ "$helpregel" = "Helpbestand: $echte/share/zelk/Zelk.chm" ] ||
        fout "the installed zelk does not find its help file: '$helpregel'"
    rm "$prefix/share/zelk/Zelk.chm"
fi
helpregel=$("${zonderScherm[@]}" "$prefix/bin/zelk" --help | grep '^Helpbestand: ' || true)
[ "$helpregel" = "Helpbestand: $echte/bin/Zelk.chm (niet gevonden)" ] ||
    fout "a missing help file is not reported beside the program: '$helpregel'"

desktop-file-validate "$prefix/share/applications/zelk.desktop" || fout "zelk.desktop does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/nl.vexa.zelk.metainfo.xml" >"$werk/as.log" 2>&1 ||
    fout "the metainfo does not validate: $(cat "$werk/as.log")"
appstreamcli validate-tree --no-net "$prefix" >"$werk/as-tree.log" 2>&1 ||
    fout "the installed tree does not validate for AppStream: $(cat "$werk/as-tree.log")"

# The file type as a desktop sees it, through the installed shared-mime-info package and menu
# entry: the caches that the Debian triggers of shared-mime-info and desktop-file-utils build
# on installation, a fresh home, and the scratch prefix before the system's own data.
XDG_DATA_DIRS="$prefix/share" update-mime-database "$prefix/share/mime"
update-desktop-database "$prefix/share/applications"
thuis="$werk/thuis"
mkdir -p "$thuis"
bureaublad=(env PATH="$prefix/bin:$PATH" HOME="$thuis" XDG_CONFIG_HOME="$thuis/.config"
            XDG_DATA_HOME="$thuis/.local/share" XDG_DATA_DIRS="$prefix/share:/usr/share")
bestanden="$werk/bestanden"
mkdir -p "$bestanden"
cp "$prefix/share/zelk/examples/school-het-baken.zlk" "$bestanden/project-zonder-extensie"
printf 'FileId=Zelk\nVersie=1.00\n' >"$bestanden/regeleinden-unix"
printf 'anders\r\n' >"$bestanden/naam.zlk"
printf 'FileId=Zelkachtig\r\n' >"$bestanden/lijkt-erop"
while read -r naam soort; do
    gevonden=$("${bureaublad[@]}" gio info -a standard::content-type "$bestanden/$naam" |
                   sed -n 's/^ *standard::content-type: //p' || true)
    [ "$gevonden" = "$soort" ] || fout "'$naam' is $gevonden, expected $soort"
done <<TABEL
project-zonder-extensie application/x-zelk-project
regeleinden-unix application/x-zelk-project
naam.zlk application/x-zelk-project
lijkt-erop text/plain
TABEL
# A double click opens the project in Zelk.
"${bureaublad[@]}" gio mime application/x-zelk-project >"$werk/mime.txt" 2>&1 || true
grep -q '^Default application for .*: zelk.desktop$' "$werk/mime.txt" ||
    fout "zelk.desktop does not open .zlk files: $(cat "$werk/mime.txt")"

# The manual pages render without a warning from groff (a locale complaint of man is no fault
# of the page).
for pagina in zelk-cli zelk; do
    if ! MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$pagina.1.gz" >"$werk/man.txt" 2>"$werk/man.err" ||
        grep -qi 'warning\|error' "$werk/man.err"; then
        fout "man $pagina: $(cat "$werk/man.err")"
    fi
    grep -q "^NAME" "$werk/man.txt" || fout "man $pagina has no NAME section"
done

# Every command and option of zelk-cli's usage is in its manual page, so the page cannot fall
# behind the program unnoticed.
LC_ALL=C MANWIDTH=200 man -l "$prefix/share/man/man1/zelk-cli.1.gz" >"$werk/man.txt" 2>/dev/null
for woord in $("$prefix/bin/zelk-cli" --help | sed -n 's/^  zelk-cli //p' |
                   grep -o '^[a-z]\+\|-[-a-z]\+' | sort -u); do
    grep -qw -- "$woord" "$werk/man.txt" || fout "man zelk-cli does not describe $woord"
done

if [ $fouten -gt 0 ]; then
    echo "$fouten fault(s) in the installed tree" >&2
    exit 1
fi
echo "Installed tree in order"
