#!/bin/sh
# Rebuilds the bundled fonts/FONT-*.DAT, and beside each its FIGfont twin
# bannerly-NAME.flf or .tlf, from freely licensed fonts of Debian packages,
# byte for byte (`make fonts`). Installs the source packages when run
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
fontsmith=$build/bannerly-fontsmith

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# PCF fonts go through pcf2bdf; fontsmith reads the BDF.
bdf() {
  pcf2bdf -o "$work/$(basename "$1" .pcf.gz).bdf" "$1"
  echo "$work/$(basename "$1" .pcf.gz).bdf"
}

# How standard output sets a font made from a source: a FIGlet or TOIlet
# font is fitted by default, and smushes by its source's rules when asked; a
# bitmap keeps its spacing (full width) and its letters' ink apart.
layout_of() {
  case $1 in
    *.flf | *.tlf)
      header=$(head -n 1 "$1")
      case $header in flf2* | tlf2*) ;; *) echo "make-fonts: $1 is no plain FIGlet or TOIlet font" >&2; exit 1 ;; esac
      # shellcheck disable=SC2086 # the header's fields are words
      set -- $header
      rules=0
      if [ -n "${8:-}" ]; then rules=$(($8 & 63)); elif [ "$5" -gt 0 ]; then rules=$(($5 & 63)); fi
      if [ "$rules" -gt 0 ]; then echo "fitting rules=$rules"; else echo fitting; fi
      ;;
    *) echo pixels ;;
  esac
}

# One font a line of the index: code, name, look, source file, source, licence,
# options, layout (written here), class. Each source's own comment header is
# collected for NOTICE, once a source. The fields are cut apart rather than
# read, since read merges empty tab-separated fields.
: >"$work/headers"
: >"$work/index"
field() { printf '%s\n' "$line" | cut -f "$1"; }
grep -v '^#' "$out/font-names.tsv" | while IFS= read -r line; do
  id=$(field 1)
  file=$(field 4)
  options=$(field 7)
  layout=$(layout_of "$file")
  source=$file
  case $source in *.pcf.gz) source=$(bdf "$source") ;; esac
  # A companion font named by the options is read as BDF too.
  run_options=$options
  case $options in
    *--companion*)
      companion=$(printf '%s\n' "$options" | sed 's/.*--companion \([^ ]*\).*/\1/')
      run_options=$(printf '%s\n' "$options" | sed "s|--companion $companion|--companion $(bdf "$companion")|")
      if ! grep -qxF "== $companion" "$work/headers"; then
        { echo; echo "== $companion"; "$fontsmith" header "$(bdf "$companion")" | sed 's/[[:space:]]*$//; s/^/   /; s/^ *$//'; } >>"$work/headers"
      fi
      ;;
  esac
  # The options name our drawings relative to the font folder.
  twin=$out/bannerly-$(field 2 | tr '[:upper:]' '[:lower:]')
  # shellcheck disable=SC2086 # the options are words
  (cd "$out" && "$fontsmith" convert "$source" -o "$out/FONT-$id.DAT" --twin "$twin" $run_options)
  if ! grep -qxF "== $file" "$work/headers"; then
    { echo; echo "== $file"; "$fontsmith" header "$source" | sed 's/[[:space:]]*$//; s/^/   /; s/^ *$//'; } >>"$work/headers"
  fi
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$id" "$(field 2)" "$(field 3)" "$file" "$(field 5)" "$(field 6)" \
    "$options" "$layout" "$(field 9)" >>"$work/index"
done
{ grep '^#' "$out/font-names.tsv"; cat "$work/index"; } >"$work/font-names.tsv"
cp "$work/font-names.tsv" "$out/font-names.tsv"

# NOTICE ends with those headers, after its line "6. Comment headers of the sources".
marker="6. Comment headers of the sources"
grep -qxF "$marker" "$out/NOTICE"
{
  sed "/^$marker\$/q" "$out/NOTICE"
  echo "---------------------------------"
  echo
  echo "Each source font's own comment lines (FIGlet, TOIlet) or comment, copyright"
  echo "and notice properties (BDF), as they stand in the source, by source file."
  echo "The console font spleen-6x12.psfu.gz carries none."
  cat -s "$work/headers"
} >"$work/NOTICE"
cp "$work/NOTICE" "$out/NOTICE"

"$fontsmith" check "$out"/FONT-*.DAT "$out"/bannerly-*.?lf >/dev/null
# The font table of fonts/README.md follows the index and the fonts.
"$fontsmith" table "$out/font-names.tsv" "$out" "$out/README.md"
# So does the list of our own drawings.
"$fontsmith" table "$out/font-names.tsv" "$out" "$out/README.md" --drawings --marker drawings
# So does the short one of the top README.
"$fontsmith" table "$out/font-names.tsv" "$out" "$root/README.md" --brief --marker fonts
echo "make-fonts: $(ls "$out"/FONT-*.DAT | wc -l) fonts in $out"
