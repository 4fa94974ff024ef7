#!/bin/sh
# Fails when the program's own code (its libraries) defines a global symbol
# that the C library also defines: such a definition would stand in for the
# library's function wherever it is called (a handler named on_exit once did).
# usage: no_c_library_names.sh LIBRARY...
libc=$(ldd /bin/sh | awk '$1 ~ /^libc\.so/ { print $3 }')
[ -n "$libc" ] || { echo "no C library found by ldd"; exit 1; }
names=${TMPDIR:-/tmp}/c-library-names.$$
trap 'rm -f "$names"' EXIT
nm -D --defined-only "$libc" | awk '{ print $3 }' | sed 's/@.*//' | sort -u > "$names"
status=0
for library in "$@"; do
  clashes=$(nm -g --defined-only "$library" | awk 'NF == 3 { print $3 }' | sort -u | comm -12 - "$names")
  if [ -n "$clashes" ]; then echo "$library defines C library names: $clashes"; status=1; fi
done
exit $status
