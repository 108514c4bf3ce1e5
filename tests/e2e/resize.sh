#!/usr/bin/env bash
# The terminal shrinks below 80 by 25 and grows again: the program says what it needs, then
# comes back as it was, and a key pressed while it could not be seen did nothing.
source "$(dirname "$0")/lib.sh"
bin="$1"

e2e_start "$bin"
e2e_wait_for "Estimate"

tmux resize-window -t "$E2E_SESSION" -x 70 -y 20
e2e_wait_for "KORVA needs a terminal of at least 80 x 25 characters."
e2e_wait_for "This one has 70 x 20."
e2e_keys M-x
tmux resize-window -t "$E2E_SESSION" -x 80 -y 25
e2e_wait_for "Utilities"
if e2e_screen | grep -q -e "KORVA needs" -e "Confirm exit"; then
  echo "FAIL: not back as it was"
  e2e_screen
  exit 1
fi

e2e_exit
