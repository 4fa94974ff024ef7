#!/bin/sh
# Every man page reads without a warning in any locale: with LANG unset (as
# after `su -` on a minimal system), where the terminal has no box or block
# glyphs, and in a UTF-8 one. Argument: the source folder.
set -u
command -v man >/dev/null || { echo "man is not installed"; exit 77; }
failed=0
for page in "$1"/docs/*.1; do
  for locale in "" C.UTF-8; do
    warnings=$(env -u LC_ALL -u LC_CTYPE -u LANGUAGE LANG="$locale" MANWIDTH=80 man -l "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
      echo "FAIL: $page with LANG=$locale:"
      echo "$warnings"
      failed=1
    fi
  done
done
exit $failed
