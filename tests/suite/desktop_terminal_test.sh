#!/bin/sh
# The tests that meet the caller's terminal and surroundings (the shell tests,
# the colour tests, the real-terminal tests), run as `make test` typed at a
# desktop terminal runs them: from an interactive shell on a pseudo-terminal,
# with a desktop's TERM and COLORTERM, NO_COLOR and a stale COLUMNS exported.
# Argument: the folder of the tests' ctest files.
set -u
. "$(dirname "$0")/under_a_terminal.sh"
run_under_a_terminal 500 "the tests did not all pass under a desktop terminal" "$1" <<'RUN'
export TERM=xterm-256color COLORTERM=truecolor NO_COLOR=1 CLICOLOR_FORCE=1 COLUMNS=50 LINES=10
ctest --test-dir "$1" -j 4 --output-on-failure \
  -R '^(ShellTests\.|LookRoad\.|Colour|Cases/Colours|AnsiText\.|HtmlSpans\.|WorkRoad\.|PlainPaste\.|CoreTerminal\.|Settings/CoreTerminalDraw\.|Companions/)'
echo "CTEST ENDED $?"
RUN
grep -q 'tests passed' "$work/text" || { echo "no test ran"; exit 1; }
