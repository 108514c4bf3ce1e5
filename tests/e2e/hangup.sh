#!/usr/bin/env bash
# The terminal goes away under the setup dialog (its pane closed): with SIGHUP ignored the
# program learns of it only from reading, and it ends at once, as on a hang-up (status 129),
# rather than spin, hang or show an error box to nobody.
source "$(dirname "$0")/lib.sh"
bin="$1"

E2E_IGNORE_HUP=1 e2e_start_recorded "$bin"
e2e_wait_for "Estimate"
e2e_keys M-o
e2e_wait_for "Tax Description"
e2e_keys s
e2e_wait_for "Printer Options"
tmux kill-session -t "$E2E_SESSION"

e2e_wait_file "$E2E_OUT/status" 5
if [ "$(cat "$E2E_OUT/status")" != 129 ]; then
  echo "FAIL: the program ended with status $(cat "$E2E_OUT/status"), not 129"
  exit 1
fi
