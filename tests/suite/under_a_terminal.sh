# Sourced by the suite tests that run ctest as `make test` typed at a terminal
# runs it: from an interactive shell on a pseudo-terminal, in a session of its
# own with nothing to read (typed at a terminal, the suite runs in a background
# process group of the caller's terminal, where `script` setting that terminal
# would be stopped).
#   run_under_a_terminal SECONDS WHAT TESTS_DIR: runs the script read from
#   standard input (given TESTS_DIR as $1; it ends by echoing "CTEST ENDED $?"),
#   shows its output and exits 1, naming WHAT, unless ctest ended well. The
#   output stays in "$work/text".
for tool in script bash timeout setsid; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_under_a_terminal() {
  cat >"$work/run.sh"
  setsid -w timeout "$1" script -qec "bash --norc --noprofile -i '$work/run.sh' '$3'" /dev/null \
    </dev/null >"$work/log" 2>&1
  status=$?
  tr -d '\r' <"$work/log" >"$work/text"
  cat "$work/text"
  if ! grep -q 'CTEST ENDED 0$' "$work/text"; then
    echo "$2 (script ended with $status)"
    exit 1
  fi
}
