#!/usr/bin/env bash
# A terminal of 20 by 5: the notice asking for a larger one fits it, every word whole; grown
# back to 80 by 25, the program's screen returns as it was.
source "$(dirname "$0")/lib.sh"
bin="$1"

e2e_start "$bin"
e2e_wait_for "Estimate"
before="$(e2e_screen)"

tmux resize-window -t "$E2E_SESSION" -x 20 -y 5
e2e_wait_screen "$(printf '%s\n' "" "KORVA needs 80 x 25." "This one is 20 x 5." " Please enlarge it." "")"

tmux resize-window -t "$E2E_SESSION" -x 80 -y 25
e2e_wait_screen "$before"

e2e_exit
