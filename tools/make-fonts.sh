#!/bin/sh
# Rebuilds the bundled fonts/FONT-*.DAT from freely licensed fonts of Debian
# packages, byte for byte (`make fonts`). Installs the source packages when run
# as root and they are missing; builds fontsmith in $BUILD (default build).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
case $build in /*) ;; *) build=$root/$build ;; esac
out=$root/fonts

# Debian package versions the committed files were made from.
packages="figlet=2.2.5-3+b1 toilet-fonts=0.3-1.4 fonts-spleen=1.9.1-1 xfonts-base=1:1.0.5+nmu1 xfonts-75dpi=1:1.0.5 pcf2bdf=1.07-1"

missing=""
for p in $packages; do
  name=${p%%=*}
  want=${p#*=}
  have=$(dpkg-query -W -f '${Version}' "$name" 2>/dev/null || true)
  if [ -z "$have" ]; then
    missing="$missing $name"
  elif [ "$have" != "$want" ]; then
    echo "make-fonts: $name is $have, the fonts were made from $want; the files may differ" >&2
  fi
done
if [ -n "$missing" ]; then
  if [ "$(id -u)" = 0 ]; then
    echo "make-fonts: installing$missing"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null
  else
    echo "make-fonts: missing Debian packages (install them as root):$missing" >&2
    exit 1
  fi
fi

[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target fontsmith >/dev/null
fontsmith=$build/fontsmith

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

FIG=/usr/share/figlet
MISC=/usr/share/fonts/X11/misc
DPI75=/usr/share/fonts/X11/75dpi
CONSOLE=/usr/share/consolefonts

# PCF fonts go through pcf2bdf; fontsmith reads the BDF.
bdf() {
  pcf2bdf -o "$work/$(basename "$1" .pcf.gz).bdf" "$1"
  echo "$work/$(basename "$1" .pcf.gz).bdf"
}

font() {
  id=$1
  source=$2
  shift 2
  "$fontsmith" convert "$source" -o "$out/FONT-$id.DAT" "$@"
}

# id  source                              options
font MI "$FIG/mini.flf"                   --trim
font FU "$FIG/future.tlf"                 --trim --lines double --compose ÄÖÜ
font PA "$FIG/pagga.tlf"                  --trim
font TI "$(bdf "$MISC/4x6.pcf.gz")"       --pixels full
font DO "$(bdf "$MISC/5x7.pcf.gz")"       --pixels full --ink square
font SB "$FIG/smblock.tlf"                --trim --quadrants
font BU "$FIG/bubble.flf"                 --trim
font LT "$FIG/letter.tlf"                 --trim
font SP "$CONSOLE/spleen-6x12.psfu.gz"
font ST "$FIG/standard.flf"               --trim
font SL "$FIG/slant.flf"                  --trim
font SC "$FIG/smscript.flf"               --trim
font QU "$FIG/script.flf"                 --trim
font SH "$FIG/shadow.flf"                 --trim
font SW "$(bdf "$DPI75/helvB10.pcf.gz")"
font RO "$(bdf "$DPI75/timB10.pcf.gz")"
font IT "$(bdf "$DPI75/helvBO10.pcf.gz")"
font BI "$FIG/big.flf"                    --trim
font BL "$FIG/block.flf"                  --trim --window 1
font LN "$FIG/lean.flf"                   --trim --window 1
font HV "$(bdf "$MISC/spleen-8x16.pcf.gz")"
font CH "$(bdf "$MISC/5x7.pcf.gz")"       --pixels full --columns 2 --tight
font SD "$(bdf "$MISC/4x6.pcf.gz")"       --pixels full --columns 2 --ink dark --shadow
font RE "$(bdf "$MISC/5x7.pcf.gz")"       --pixels full --columns 2 --box-shadow --small-capitals

"$fontsmith" check "$out"/FONT-*.DAT >/dev/null
echo "make-fonts: $(ls "$out"/FONT-*.DAT | wc -l) fonts in $out"
