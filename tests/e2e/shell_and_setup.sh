#!/usr/bin/env bash
# Hands the terminal to a shell and takes it back, then changes a setting in the setup dialog
# and leaves: the terminal-only paths that the headless tests cannot see.
source "$(dirname "$0")/lib.sh"
bin="$1"

e2e_start "$bin"
e2e_wait_for "Estimate"

e2e_keys M-u
e2e_wait_for "Shell to DOS"
e2e_keys d
e2e_wait_for "=== Type EXIT to return to KOrva ==="
e2e_keys "echo shell-was-here-\$((6*7))" Enter
e2e_wait_for "shell-was-here-42"
e2e_keys "exit" Enter
e2e_wait_for "Utilities"
e2e_screen | grep -q "shell-was-here" && { echo "FAIL: the windows were not drawn again"; e2e_screen; exit 1; }

# Letter Quality is the fourth stop of Tab in the setup dialog; Space ticks it, Enter is Ok.
e2e_keys M-o
e2e_wait_for "Tax Description"
e2e_keys s
e2e_wait_for "Printer Options"
e2e_keys Tab Tab Tab Space Enter
e2e_wait_for "Utilities"

e2e_exit
sed -n 5p "$E2E_HOME/KORVA.INI" | grep -q "^ 0  1  0  0  0 " ||
  { echo "FAIL: Letter Quality not saved"; cat -A "$E2E_HOME/KORVA.INI"; exit 1; }
