#!/bin/sh
# The tests that meet the caller's terminal and surroundings (the shell tests,
# the colour tests, the real-terminal tests), run as `make test` typed at a
# desktop terminal runs them: from an interactive shell on a pseudo-terminal,
# with a desktop's TERM and COLORTERM, NO_COLOR and a stale COLUMNS exported.
# Argument: the folder of the tests' ctest files.
set -u
tests_dir=$1
for tool in script bash timeout setsid; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/run.sh" <<'RUN'
export TERM=xterm-256color COLORTERM=truecolor NO_COLOR=1 CLICOLOR_FORCE=1 COLUMNS=50 LINES=10
ctest --test-dir "$1" -j 4 --output-on-failure \
  -R '^(ShellTests\.|LookRoad\.|Colour|Cases/Colours|AnsiText\.|HtmlSpans\.|WorkRoad\.|PlainPaste\.|CoreTerminal\.|Settings/CoreTerminalDraw\.|Companions/)'
echo "CTEST ENDED $?"
RUN
setsid -w timeout 500 script -qec "bash --norc --noprofile -i '$work/run.sh' '$tests_dir'" /dev/null \
  </dev/null >"$work/log" 2>&1
status=$?
tr -d '\r' <"$work/log" >"$work/text"
cat "$work/text"
grep -q 'tests passed' "$work/text" || { echo "no test ran (script ended with $status)"; exit 1; }
if ! grep -q 'CTEST ENDED 0$' "$work/text"; then
  echo "the tests did not all pass under a desktop terminal (script ended with $status)"
  exit 1
fi
