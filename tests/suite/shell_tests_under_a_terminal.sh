#!/bin/sh
# The tests that start an interactive shell, run four at a time and twenty
# times over from an interactive shell on a pseudo-terminal, as `make test`
# typed at a terminal runs them: every run ends, and no job is stopped by a
# shell that took the terminal. Argument: the folder of the tests' ctest files.
set -u
tests_dir=$1
for tool in script bash timeout setsid; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/run.sh" <<'RUN'
ctest --test-dir "$1" -R '^Shells/InteractiveShell\.' -j 4 --repeat until-fail:20 --output-on-failure
echo "CTEST ENDED $?"
RUN
# In a session of its own, with nothing to read: typed at a terminal, the suite
# runs this in a background process group of the caller's terminal, where
# `script` setting that terminal would be stopped.
setsid -w timeout 240 script -qec "bash --norc --noprofile -i '$work/run.sh' '$tests_dir'" /dev/null \
  </dev/null >"$work/log" 2>&1
status=$?
tr -d '\r' <"$work/log" >"$work/text"
cat "$work/text"
if ! grep -q 'CTEST ENDED 0$' "$work/text"; then
  echo "the shell tests did not all end well under a terminal (script ended with $status)"
  exit 1
fi
