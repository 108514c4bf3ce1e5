#!/usr/bin/env bash
# The terminal's own cursor in the item dialog: shown at the caret of the field being typed
# into, following the field through the keys and a PgDn step (whose caption names the line),
# hidden on the buttons and on the grid; the estimate window's caption then tells that the
# estimate has changes not saved.
source "$(dirname "$0")/lib.sh"
bin="$1"

# e2e_cursor_is "COL ROW FLAG" WHAT: the pane's cursor, counted from 0, and whether it shows.
e2e_cursor_is() {
  local expected="$1" what="$2" i now
  for ((i = 0; i < 30; i++)); do
    now="$(tmux display -p -t "$E2E_SESSION" '#{cursor_x} #{cursor_y} #{cursor_flag}')"
    [ "$now" = "$expected" ] && return 0
    sleep 0.1
  done
  echo "FAIL: $what: the cursor is at \"$now\", not \"$expected\" (column row shown)" >&2
  e2e_screen >&2
  exit 1
}

e2e_start "$bin"
e2e_wait_for "Utilities"
e2e_cursor_is "$(tmux display -p -t "$E2E_SESSION" '#{cursor_x} #{cursor_y}') 0" "main window"
e2e_load_sample_estimate
e2e_keys M-e
e2e_keys e
e2e_wait_for "►          Preliminaries"
e2e_cursor_is "$(tmux display -p -t "$E2E_SESSION" '#{cursor_x} #{cursor_y}') 0" "the grid"

# The description of line 1 is selected whole: the cursor stands after it.
e2e_keys Enter
e2e_wait_for "Edit Item - line 1 of 136"
e2e_cursor_is "41 5 1" "the description \" Preliminaries\""
e2e_keys Down Down Down
e2e_cursor_is "28 10 1" "the cost of one unit, \"0\""

# PgDn stores line 1 and shows line 2 with the focus still on its cost of one unit, "45".
e2e_keys PageDown
e2e_wait_for "Edit Item - line 2 of 136"
e2e_cursor_is "29 10 1" "the cost of one unit of line 2"
e2e_keys Home
e2e_cursor_is "27 10 1" "Home in the field"
e2e_keys "7"
e2e_cursor_is "28 10 1" "a digit typed"

# On a button no text takes the keys.
e2e_keys Tab Tab Tab Tab Tab Tab
e2e_cursor_is "$(tmux display -p -t "$E2E_SESSION" '#{cursor_x} #{cursor_y}') 0" "a button"

# Ok stores line 2: the window's caption tells of the change.
e2e_keys M-o
e2e_wait_gone "Edit Item"
e2e_wait_for "─ Estimate * ─"
e2e_cursor_is "$(tmux display -p -t "$E2E_SESSION" '#{cursor_x} #{cursor_y}') 0" "the grid again"

e2e_keys M-f
e2e_keys x
e2e_wait_for "Modified Estimate has NOT been saved"
e2e_keys n
e2e_wait_gone "Estimate *"
e2e_exit
