#!/bin/bash
# The shell completions the build writes: bash completes option names, the
# values of an option and the fonts, asked of bannerly itself; zsh and fish
# parse theirs where they are installed.
#   completions_test.sh BUILD_DIR
set -u
build=$1
fail() { echo "FAIL: $*"; exit 1; }
completions=$build/completions
bannerly=$build/bannerly

# What bash's completion function offers for the words of a command line.
offered() {
  local script=$1 function=$2; shift 2
  bash -c 'source "$1"; shift; f=$1; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
           "$f"; printf "%s\n" "${COMPREPLY[@]}"' _ "$script" "$function" "$@"
}

got=$(offered "$completions/bash/bannerly" _bannerly "$bannerly" --bor)
[ "$got" = --border ] || fail "--bor gave: $got"
got=$(offered "$completions/bash/bannerly" _bannerly "$bannerly" --comment py)
[ "$got" = python ] || fail "--comment py gave: $got"
got=$(offered "$completions/bash/bannerly" _bannerly "$bannerly" --gradient red,bl | sort | tr '\n' ' ')
[ "$got" = "red,black red,blue " ] || fail "--gradient red,bl gave: $got"
# A palette's name as the whole value, not after a comma.
got=$(offered "$completions/bash/bannerly" _bannerly "$bannerly" --gradient s | sort | tr '\n' ' ')
[ "$got" = "sunset " ] || fail "--gradient s gave: $got"
got=$(offered "$completions/bash/bannerly" _bannerly "$bannerly" --gradient red,su | sort | tr '\n' ' ')
[[ $got != *sunset* ]] || fail "--gradient red,su gave: $got"

# -f S: every font bannerly knows that begins with S, and only those.
want=$(cd "$build" && "$bannerly" --complete-fonts | grep '^S' | sort)
[ -n "$want" ] || fail "no font begins with S"
got=$(cd "$build" && offered "$completions/bash/bannerly" _bannerly "$bannerly" -f S | sort)
[ "$got" = "$want" ] || fail "-f S gave: $got; wanted: $want"
grep -qx ST <<<"$got" && grep -qx Standard <<<"$got" || fail "-f S lacks ST or Standard: $got"
got=$(cd "$build" && offered "$completions/bash/bannerly" _bannerly "$bannerly" --font = S | sort)
[ "$got" = "$want" ] || fail "--font=S gave: $got"

got=$(offered "$completions/bash/bannerly-fontsmith" _bannerly_fontsmith bannerly-fontsmith con)
[ "$got" = convert ] || fail "fontsmith con gave: $got"
got=$(offered "$completions/bash/bannerly-fontsmith" _bannerly_fontsmith bannerly-fontsmith convert x.flf --li)
[ "$got" = --lines ] || fail "fontsmith convert --li gave: $got"
got=$(offered "$completions/bash/bannerly-fontsmith" _bannerly_fontsmith bannerly-fontsmith convert --ink d)
[ "$got" = dark ] || fail "fontsmith --ink d gave: $got"

if command -v zsh >/dev/null; then
  for f in "$completions"/zsh/*; do zsh -n "$f" || fail "zsh cannot read $f"; done
fi
if command -v fish >/dev/null; then
  for f in "$completions"/fish/*; do fish -n "$f" || fail "fish cannot read $f"; done
  got=$(fish -c "source $completions/fish/bannerly.fish; complete -C 'bannerly --bor'" | cut -f1 | sort -u | tr '\n' ' ')
  [ "$got" = "--border --border= " ] || [ "$got" = "--border " ] || fail "fish --bor gave: $got"
fi
echo "completions: ok"
