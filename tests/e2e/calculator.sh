#!/usr/bin/env bash
# The calculator from the Utilities menu, worked by the keys of a real terminal (Enter,
# Backspace and Esc among them) and by mouse clicks on its buttons, then closed.
source "$(dirname "$0")/lib.sh"
bin="$1"

# A left click at a screen cell (0-based), as an xterm reports it in SGR mode.
click() {
  local row=$(($1 + 1)) col=$(($2 + 1))
  tmux send-keys -t "$E2E_SESSION" -l $'\e'"[<0;${col};${row}M"$'\e'"[<0;${col};${row}m"
  sleep 0.3
}

e2e_start "$bin"
e2e_wait_for "Utilities"
e2e_keys M-u
e2e_wait_for "Calculator"
e2e_keys c
e2e_wait_for "<CE>"

# The readout is right-aligned against the window's frame.
e2e_keys 7 + 8 Enter
e2e_wait_for "   15 │"
e2e_keys "*" 2 =
e2e_wait_for "   30 │"
e2e_keys 2 0 0 + 1 0 %
e2e_wait_for "   20 │"
e2e_keys BSpace
e2e_wait_for "    0 │"
e2e_keys 5 =
e2e_wait_for "  205 │"
e2e_keys 9 Escape
e2e_wait_for "    0 │"

# The window sits on rows 3 to 20 and columns 50 to 79: "< 9 >" at row 8, column 62, and
# "< * >" at row 14, column 68.
click 8 63
click 14 69
click 8 63
e2e_keys Enter
e2e_wait_for "   81 │"

e2e_keys M-f x
e2e_wait_gone "<CE>"
e2e_exit
