#!/usr/bin/env bash
# Signals to the full-screen program. SIGTERM, SIGHUP, SIGINT and SIGQUIT each end it at once
# with 128 and the signal's number, the terminal as it was before (stty settings, cursor shown,
# no mouse reporting, normal screen), and nothing written to the program's home. SIGTSTP gives
# the terminal back the same way and stops; continued, the program takes the terminal again
# and draws its whole screen, as it does after a SIGSTOP it never saw.
source "$(dirname "$0")/lib.sh"
bin="$1"
shell_modes="cursor 1 mouse 0000 alternate 0"

fail() {
  echo "FAIL: $*" >&2
  e2e_screen >&2
  exit 1
}

home_state() { (cd "$E2E_HOME" && find . -type f -exec md5sum {} + | sort); }

# open_PLACE: brings the program to where the signal finds it.
open_main() { e2e_wait_for "Estimate"; }
open_setup() {
  e2e_wait_for "Estimate"
  e2e_keys M-o
  e2e_wait_for "Tax Description"
  e2e_keys s
  e2e_wait_for "Printer Options"
  e2e_keys Tab Tab Tab Space  # a change in the dialog, never confirmed
}
open_estimate() { e2e_load_sample_estimate; }

# signal  status  where it finds the program
while read -r signal status place; do
  e2e_start_recorded "$bin"
  "open_$place"
  home="$(home_state)"
  kill -"$signal" "$(e2e_program_pid)"
  e2e_wait_for "KORVA-ENDED:"
  [ "$(cat "$E2E_OUT/status")" = "$status" ] ||
    fail "SIG$signal in the $place window gave exit status $(cat "$E2E_OUT/status"), not $status"
  diff "$E2E_OUT/stty.before" "$E2E_OUT/stty.after" ||
    fail "SIG$signal left the terminal's settings changed"
  [ "$(e2e_modes)" = "$shell_modes" ] || fail "SIG$signal left the terminal in modes: $(e2e_modes)"
  if [ "$(home_state)" != "$home" ]; then
    diff <(echo "$home") <(home_state) >&2
    fail "SIG$signal wrote to the program's home"
  fi
  tmux kill-session -t "$E2E_SESSION"
done <<'CASES'
TERM 143 setup
HUP  129 main
INT  130 setup
QUIT 131 estimate
CASES

# Stopped under a shell with job control, and continued by it. After SIGTSTP the shell finds
# its terminal as it left it. SIGSTOP the program never sees, so it can give nothing back: the
# shell writes over its screen and takes its own settings back, as an interactive one does.
# Either way, continued, the program shows its screen whole and takes keys again; a second
# SIGTSTP is handled as the first was.
e2e_start_job "$bin"
e2e_load_sample_estimate
screen="$(e2e_screen)"
until sleep 0.2 && [ "$(e2e_screen)" = "$screen" ]; do screen="$(e2e_screen)"; done
program_modes="$(e2e_modes)"
# signal  job status  whether the program gives the terminal back
while read -r signal status restored; do
  kill -"$signal" "$(e2e_program_pid)"
  e2e_wait_file "$E2E_OUT/stopped"
  [ "$(cat "$E2E_OUT/stopped")" = "$status" ] ||
    fail "SIG$signal: the job's status was $(cat "$E2E_OUT/stopped"), not $status"
  e2e_wait_for "SHELL PROMPT"
  if [ "$restored" = yes ]; then
    diff "$E2E_OUT/stty.before" "$E2E_OUT/stty.stopped" ||
      fail "SIG$signal stopped the program with the terminal's settings changed"
    [ "$(e2e_modes)" = "$shell_modes" ] ||
      fail "SIG$signal stopped the program with the terminal in modes: $(e2e_modes)"
  else
    e2e_shell_takes_terminal
  fi
  e2e_continue
  e2e_wait_screen "$screen"
  [ "$(e2e_modes)" = "$program_modes" ] ||
    fail "continued after SIG$signal, the program left the terminal in modes: $(e2e_modes)"
  e2e_keys M-f
  e2e_wait_for "Create New"
  e2e_keys Escape
  e2e_wait_screen "$screen"
done <<'CASES'
TSTP 148 yes
STOP 147 no
TSTP 148 yes
CASES
e2e_keys M-f x
e2e_wait_gone "Job Ref"
e2e_exit
diff "$E2E_OUT/stty.before" "$E2E_OUT/stty.after" || fail "the terminal's settings were left changed"
[ "$(e2e_modes)" = "$shell_modes" ] || fail "the terminal was left in modes: $(e2e_modes)"
echo "signals e2e: passed"
