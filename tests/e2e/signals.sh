#!/usr/bin/env bash
# SIGTERM while the setup dialog waits, SIGHUP while the main window waits: each ends the
# program at once with 128 and the signal's number, the terminal as it was before (stty
# settings, cursor shown, no mouse reporting, normal screen), and nothing written to the
# program's home.
source "$(dirname "$0")/lib.sh"
bin="$1"

home_state() { (cd "$E2E_HOME" && find . -type f -exec md5sum {} + | sort); }

# end_by SIGNAL STATUS: sends SIGNAL to the program and checks how it ended.
end_by() {
  local signal="$1" status="$2" pid home
  home="$(home_state)"
  pid="$(e2e_program_pid)"
  kill -"$signal" "$pid"
  e2e_wait_for "KORVA-ENDED:$status"
  if [ "$(cat "$E2E_OUT/status")" != "$status" ]; then
    echo "FAIL: SIG$signal gave exit status $(cat "$E2E_OUT/status"), not $status"
    exit 1
  fi
  if ! diff "$E2E_OUT/stty.before" "$E2E_OUT/stty.after"; then
    echo "FAIL: SIG$signal left the terminal's settings changed"
    exit 1
  fi
  if [ "$(e2e_modes)" != "cursor 1 mouse 0000 alternate 0" ]; then
    echo "FAIL: SIG$signal left the terminal in modes: $(e2e_modes)"
    exit 1
  fi
  if [ "$(home_state)" != "$home" ]; then
    echo "FAIL: SIG$signal wrote to the program's home"
    diff <(echo "$home") <(home_state)
    exit 1
  fi
}

e2e_start_recorded "$bin"
e2e_wait_for "Estimate"
e2e_keys M-o
e2e_wait_for "Tax Description"
e2e_keys s
e2e_wait_for "Printer Options"
e2e_keys Tab Tab Tab Space  # a change in the dialog, never confirmed
end_by TERM 143
tmux kill-session -t "$E2E_SESSION"

e2e_start_recorded "$bin"
e2e_wait_for "Estimate"
end_by HUP 129
