#!/bin/sh
# Fails when a program defines a global symbol that the C library it runs
# with also defines: such a definition would stand in for the library's
# function wherever it is called (a handler named on_exit once did).
# usage: no_c_library_names.sh PROGRAM...
status=0
for program in "$@"; do
  libc=$(ldd "$program" | awk '$1 ~ /^libc\.so/ { print $3 }')
  if [ -z "$libc" ]; then echo "$program: no C library found by ldd"; status=1; continue; fi
  # Copies of the library's data (name@VERSION) are the library's own, not definitions.
  clashes=$(comm -12 \
    "$(nm -g --defined-only "$program" | awk '{ print $3 }' | grep -v '@' | sort -u > "${TMPDIR:-/tmp}/own.$$"; echo "${TMPDIR:-/tmp}/own.$$")" \
    "$(nm -D --defined-only "$libc" | awk '{ print $3 }' | sed 's/@.*//' | sort -u > "${TMPDIR:-/tmp}/libc.$$"; echo "${TMPDIR:-/tmp}/libc.$$")")
  rm -f "${TMPDIR:-/tmp}/own.$$" "${TMPDIR:-/tmp}/libc.$$"
  if [ -n "$clashes" ]; then echo "$program defines C library names: $clashes"; status=1; fi
done
exit $status
