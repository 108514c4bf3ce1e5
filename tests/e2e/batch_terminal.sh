#!/usr/bin/env bash
# A report printed on a terminal, of an estimate whose description holds control codes (retitle
# the window, clear the screen): the terminal shows their glyphs and obeys none of them, while
# the same report written to a file keeps the bytes.
source "$(dirname "$0")/lib.sh"
bin="$1"

fail() {
  echo "FAIL: $*" >&2
  e2e_screen >&2
  exit 1
}

printf '" Walls",0,,0,0,0,0\r\n"Brick\033]2;PWNED\007\033[2J",1,m2,1,1,1,1\r\n' >"$E2E_HOME/H.CSV"
KORVA_HOME="$E2E_HOME" "$bin" import-csv "$E2E_HOME/H.CSV" -o "$E2E_HOME/H.EST"

e2e_start "$bin" report "$E2E_HOME/H.EST" --no-date
e2e_wait_for "KORVA-ENDED:0"
e2e_screen | grep -qF "Brick←]2;PWNED•←[2J" || fail "the control codes do not show as glyphs"
e2e_screen | grep -qF "Item Description" || fail "the screen was cleared"
[ "$(tmux display -p -t "$E2E_SESSION" '#{pane_title}')" != PWNED ] || fail "the report retitled the terminal"
tmux kill-session -t "$E2E_SESSION"

KORVA_HOME="$E2E_HOME" "$bin" report "$E2E_HOME/H.EST" --no-date -o "$E2E_HOME/H.DOC"
grep -qF $'Brick\033]2;PWNED\007' "$E2E_HOME/H.DOC" || fail "the file lost the report's bytes"
echo "batch terminal e2e: passed"
