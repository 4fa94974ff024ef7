#!/bin/sh
# The tests that start an interactive shell, run four at a time and twenty
# times over from an interactive shell on a pseudo-terminal, as `make test`
# typed at a terminal runs them: every run ends, and no job is stopped by a
# shell that took the terminal. Argument: the folder of the tests' ctest files.
set -u
. "$(dirname "$0")/under_a_terminal.sh"
run_under_a_terminal 240 "the shell tests did not all end well under a terminal" "$1" <<'RUN'
ctest --test-dir "$1" -R '^Shells/InteractiveShell\.' -j 4 --repeat until-fail:20 --output-on-failure
echo "CTEST ENDED $?"
RUN
