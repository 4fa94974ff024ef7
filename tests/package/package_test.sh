#!/usr/bin/env bash
# Builds the Debian package from a configured build folder and checks its name,
# control fields and file list.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
shopt -s nullglob
debs=("$out"/bannerly_*_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one bannerly_<version>_<arch>.deb, got: $(ls "$out")"; exit 1; }
deb=${debs[0]}
fail() { echo "FAIL: $*"; exit 1; }

version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
[ "$(basename "$deb")" = "bannerly_${version}_${arch}.deb" ] || fail "file name $(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Package)" = bannerly ] || fail "package name"
[ "$arch" = "$(dpkg --print-architecture)" ] || fail "architecture $arch"
depends=$(dpkg-deb -f "$deb" Depends)
[ -n "$depends" ] || fail "no Depends"
# The package names of Depends, one a line ("libc6 (>= 2.34), ..." gives libc6).
depends_names=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')

files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
expect=(
  /usr/bin/bannerly /usr/bin/bannerly-fontsmith
  /usr/libexec/bannerly/roster /usr/libexec/bannerly/vidset /usr/libexec/bannerly/glancer
  /usr/libexec/bannerly/proofer /usr/libexec/bannerly/ornate
  /usr/share/bannerly/FONT-ST.DAT /usr/share/bannerly/GLYPHS.PAK /usr/share/bannerly/NOTICE
  /usr/share/bannerly/README.md /usr/share/bannerly/font-names.tsv
  /usr/share/doc/bannerly/copyright
  /usr/share/man/man1/bannerly.1.gz /usr/share/man/man1/bannerly-fontsmith.1.gz
  /usr/share/bash-completion/completions/bannerly /usr/share/bash-completion/completions/bannerly-fontsmith
  /usr/share/zsh/vendor-completions/_bannerly /usr/share/zsh/vendor-completions/_bannerly-fontsmith
  /usr/share/fish/vendor_completions.d/bannerly.fish /usr/share/fish/vendor_completions.d/bannerly-fontsmith.fish
)
for f in "${expect[@]}"; do grep -qx "$f" <<<"$files" || fail "missing $f"; done
[ "$(grep -c '^/usr/share/bannerly/FONT-..\.DAT$' <<<"$files")" -eq 24 ] || fail "not 24 fonts"
# Nothing outside /usr, no build or test leftovers, every man page gzipped.
grep -v '^/usr/' <<<"$files" | grep -vx '/' && fail "files outside /usr" || true
grep -E '_tests?$|_bench$|_fuzz$|core_probe' <<<"$files" && fail "test programs packaged" || true
grep '^/usr/share/man/.*[^/]$' <<<"$files" | grep -v '\.gz$' && fail "man page not gzipped" || true

x=$(mktemp -d -p "$out")
dpkg-deb -x "$deb" "$x"
programs=("$x"/usr/bin/* "$x"/usr/libexec/bannerly/*)
for program in "${programs[@]}"; do
  # Stripped, and every shared library it needs comes from a package it depends on.
  readelf -S "$program" | grep -q "\.symtab" && fail "$(basename "$program") not stripped"
  for so in $(readelf -d "$program" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
    owners=$(dpkg -S "*/$so" 2>/dev/null | cut -d: -f1 | tr ',' '\n' | awk '{print $1}' | sort -u)
    [ -n "$owners" ] || fail "no package holds $so"
    grep -qxFf <(echo "$owners") <<<"$depends_names" || fail "Depends lacks a package for $so ($owners): $depends"
  done
done
# The packaged bash completion, with the packaged bannerly: an option and the bundled fonts.
completed() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _bannerly
           printf "%s\n" "${COMPREPLY[@]}"' _ "$x/usr/share/bash-completion/completions/bannerly" "$@"
}
[ "$(completed "$x/usr/bin/bannerly" --bor)" = --border ] || fail "the packaged completion of --bor"
(cd "$x" && completed "$x/usr/bin/bannerly" -f S) | grep -qx Standard || fail "the packaged completion of -f S"
# Every man page of docs/ is packaged.
for page in "$(dirname "$0")"/../../docs/*.[1-8]; do
  name=$(basename "$page")
  grep -qx "/usr/share/man/man${name##*.}/$name.gz" <<<"$files" || fail "man page $name not packaged"
done
# Debian's policy, as lintian checks it: no error and no warning (the
# programs link Debian's shared libraries; a changelog; a real maintainer).
command -v lintian >/dev/null || fail "lintian is not installed"
report=$(lintian "$deb" 2>&1 | grep -E '^[EW]: ' || true)
[ -z "$report" ] || fail "lintian: $report"
grep -qx /usr/share/doc/bannerly/changelog.gz <<<"$files" || fail "no changelog"
echo "package $(basename "$deb") ok: $(wc -l <<<"$files") entries"
