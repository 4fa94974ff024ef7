#!/bin/sh
# The Makefile's options hold in a tree configured before: configuring one
# scratch tree again with another WERROR or BUILD_TYPE changes its cache and the
# flags in its compile database, as `make test WERROR=ON` after `make test` needs.
#   make_options_test.sh SOURCE_DIR
set -eu
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM
tree=$scratch/tree
# The make that runs these tests must not pass its own variables on to this one.
unset MAKEFLAGS MFLAGS MAKELEVEL MAKEOVERRIDES

failed=0
configure() {
  make -s -C "$source_dir" configure BUILD="$tree" "$@" >"$scratch/log" 2>&1 || {
    cat "$scratch/log"
    echo "FAIL: make configure $* did not configure" >&2
    exit 1
  }
}
expect() {
  if ! grep -q -e "$2" "$tree/$1"; then
    echo "FAIL: $1 lacks $2 after: make configure $step" >&2
    failed=1
  fi
}
refuse() {
  if grep -q -e "$2" "$tree/$1"; then
    echo "FAIL: $1 still has $2 after: make configure $step" >&2
    failed=1
  fi
}

step="WERROR=OFF"
configure WERROR=OFF
expect CMakeCache.txt "^BANNERLY_WERROR:BOOL=OFF$"
refuse compile_commands.json " -Werror "

step="WERROR=ON (the same tree again)"
configure WERROR=ON
expect CMakeCache.txt "^BANNERLY_WERROR:BOOL=ON$"
expect compile_commands.json " -Werror "

step="WERROR=ON BUILD_TYPE=Debug"
configure WERROR=ON BUILD_TYPE=Debug
expect CMakeCache.txt "^CMAKE_BUILD_TYPE:STRING=Debug$"
expect compile_commands.json " -Werror "

step="WERROR=OFF (back again)"
configure WERROR=OFF
expect CMakeCache.txt "^BANNERLY_WERROR:BOOL=OFF$"
expect CMakeCache.txt "^CMAKE_BUILD_TYPE:STRING=RelWithDebInfo$"
refuse compile_commands.json " -Werror "

exit $failed
