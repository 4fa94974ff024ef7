#!/bin/sh
# What a new user meets first on a fresh Debian: make names the command that
# installs the missing packages, and the README and the man page give the
# root form without sudo, list every package make installs and copy only the
# program's own files into a folder of banners.
#   first_steps_test.sh SOURCE_DIR
set -u
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM
# The make that runs these tests must not pass its own variables on to this one.
unset MAKEFLAGS MFLAGS MAKELEVEL MAKEOVERRIDES
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# As a user who is not root (whoever runs the tests), with a package that is missing.
mkdir "$scratch/bin"
printf '#!/bin/sh\necho 1000\n' >"$scratch/bin/id"
chmod +x "$scratch/bin/id"
for target in deps-run deps; do
  if PATH="$scratch/bin:$PATH" make -s -C "$source_dir" "$target" RUN_DEPS=bannerly-no-such-package \
    TEST_DEPS= >"$scratch/out" 2>&1; then
    fail "make $target went on without bannerly-no-such-package"
  fi
  grep -q "missing Debian packages: bannerly-no-such-package" "$scratch/out" ||
    fail "make $target does not name the missing package: $(cat "$scratch/out")"
  grep -q "'make $target' as root installs them" "$scratch/out" ||
    fail "make $target does not name the command that installs them: $(cat "$scratch/out")"
done

# Where there is no sudo: the exact apt-get line, folded under 80 columns,
# for every missing package however many.
many="bannerly-no-such-package $(printf 'bannerly-missing-package-%s ' 1 2 3 4 5 6 7 8)"
PATH="$scratch/bin:$PATH" make -s -C "$source_dir" deps RUN_DEPS="$many" TEST_DEPS= >"$scratch/out" 2>&1
awk 'length($0) >= 80 { exit 1 }' "$scratch/out" || fail "a line of the message is 80 columns or more"
command=$(awk '/^  apt-get install/ { on = 1 } on { print; if ($0 !~ /\\$/) exit }' "$scratch/out" |
  sed 's/ *\\$//' | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
[ "$command" = "apt-get install -y $(echo $many)" ] || fail "no apt-get line for them: $(cat "$scratch/out")"
# As root, apt shows its progress: nothing quiets it or throws its output away.
recipe=$(make -s -n -C "$source_dir" deps-run RUN_DEPS=bannerly-no-such-package 2>&1)
echo "$recipe" | grep -q 'apt-get install' || fail "no apt-get in the recipe: $recipe"
echo "$recipe" | grep -Eq 'apt-get [^|&;]*(-qq?( |$)|>/dev/null)' && fail "apt's progress is hidden: $recipe"

readme=$source_dir/README.md
manual=$source_dir/docs/bannerly.1
# Every package make installs is in the README's lists.
packages=$(make -s -C "$source_dir" -p -n deps-run 2>/dev/null | sed -n 's/^\(RUN_DEPS\|TEST_DEPS\) := //p')
[ "$(echo $packages | wc -w)" -gt 10 ] || fail "the Makefile's package lists were not found: $packages"
for package in $packages; do
  grep -q -- "$package" "$readme" || fail "the README does not list $package"
done
grep -q 'as root.*apt-get install make git' "$readme" || fail "the README gives no root form of apt-get"
grep -q 'as root: apt install ./bannerly_' "$readme" || fail "the README gives no root form of apt install"
# The copy into a folder of banners: the fonts and the show, never the notices and the index.
for file in "$readme" "$manual"; do
  lines=$(grep 'cp .*share/bannerly' "$file")
  [ -n "$lines" ] || fail "$file gives no cp line"
  echo "$lines" | grep -q 'share/bannerly/\*' && fail "$file copies everything: $lines"
  echo "$lines" | grep -q '/usr/share/bannerly/FONT\\\?-\*\.DAT' || fail "$file does not copy FONT-*.DAT: $lines"
done
exit $failed
