#!/usr/bin/env bash
# A protected estimate read by a command: the sample estimate is given a password and saved in
# the estimate window, then `export` asks for the password on the terminal without showing
# what is typed; the right one writes the file, a wrong one is an error and writes nothing, and
# every signal that ends or stops the command at the prompt gives the terminal back as it was.
source "$(dirname "$0")/lib.sh"
bin="$1"

fail() {
  echo "FAIL: $*" >&2
  e2e_screen >&2
  exit 1
}

# wait_for_prompts N: waits until the screen shows N password prompts.
wait_for_prompts() {
  local i
  for ((i = 0; i < 100; i++)); do
    [ "$(e2e_screen | grep -c "Password:")" -ge "$1" ] && return 0
    sleep 0.1
  done
  fail "the screen never showed $1 password prompts"
}

e2e_start "$bin"
e2e_load_sample_estimate
e2e_keys M-f
e2e_wait_for "Create New"
e2e_keys Down Down Down Down Down Enter  # "P&assowrd" shares its letter with "Save &As"
e2e_wait_for "Enter password used to protect"
e2e_keys "Secret" Enter
e2e_keys M-f
e2e_wait_for "Create New"
e2e_keys s
e2e_wait_for "File was Saved"
e2e_keys Enter
e2e_wait_gone "File was Saved"
tmux kill-session -t "$E2E_SESSION"

e2e_start "$bin" export "$E2E_HOME/HOUSEEXT.EST" -o "$E2E_HOME/JOB.CSV"
e2e_wait_for "Password:"
e2e_keys "secret" Enter
e2e_wait_for "KORVA-ENDED:0"
if e2e_screen | grep -q "secret"; then
  echo "FAIL: the password was shown" >&2
  e2e_screen >&2
  exit 1
fi
grep -q "^Total," "$E2E_HOME/JOB.CSV" || { echo "FAIL: no export" >&2; exit 1; }
tmux kill-session -t "$E2E_SESSION"

e2e_start "$bin" export "$E2E_HOME/HOUSEEXT.EST" -o "$E2E_HOME/WRONG.CSV"
e2e_wait_for "Password:"
e2e_keys "guess" Enter
e2e_wait_for "Invalid Password !"
e2e_wait_for "KORVA-ENDED:1"
[ ! -e "$E2E_HOME/WRONG.CSV" ] || { echo "FAIL: a wrong password wrote the export" >&2; exit 1; }
tmux kill-session -t "$E2E_SESSION"

# A signal that ends the command at the prompt (sent to the program alone, so that the pane's
# shell lives on to record; Ctrl+C or Ctrl+\ would send it to both) gives the terminal its
# echo back first, writes nothing and ends the command as that signal does.
# signal  exit status
while read -r signal status; do
  rm -f "$E2E_OUT"/*
  e2e_start_recorded "$bin" export "$E2E_HOME/HOUSEEXT.EST" -o "$E2E_HOME/ABORT.CSV"
  e2e_wait_for "Password:"
  e2e_keys "sec"
  kill -"$signal" "$(e2e_program_pid)"
  e2e_wait_file "$E2E_OUT/stty.after"
  [ "$(cat "$E2E_OUT/status")" = "$status" ] ||
    fail "SIG$signal at the prompt gave status $(cat "$E2E_OUT/status"), not $status"
  diff "$E2E_OUT/stty.before" "$E2E_OUT/stty.after" ||
    fail "SIG$signal at the prompt left the terminal's settings changed"
  [ ! -e "$E2E_HOME/ABORT.CSV" ] || fail "SIG$signal at the prompt let the export be written"
  tmux kill-session -t "$E2E_SESSION"
done <<'CASES'
INT  130
TERM 143
HUP  129
QUIT 131
CASES

# Stopped at the prompt under a shell with job control, and continued: after SIGTSTP the shell
# finds its terminal's echo on. SIGSTOP the command never sees; the shell takes its settings
# back, echo on, as an interactive one does. Continued, the command asks again with echo off,
# dropping what was typed before the stop, and the password typed then is taken.
rm -f "$E2E_OUT"/*
e2e_start_job "$bin" export "$E2E_HOME/HOUSEEXT.EST" -o "$E2E_HOME/AFTER.CSV"
e2e_wait_for "Password:"
prompts=1
# signal  job status  whether the command gives the terminal back
while read -r signal status restored; do
  e2e_keys "sec"
  kill -"$signal" "$(e2e_program_pid)"
  e2e_wait_file "$E2E_OUT/stopped"
  [ "$(cat "$E2E_OUT/stopped")" = "$status" ] ||
    fail "SIG$signal: the job's status was $(cat "$E2E_OUT/stopped"), not $status"
  if [ "$restored" = yes ]; then
    diff "$E2E_OUT/stty.before" "$E2E_OUT/stty.stopped" ||
      fail "SIG$signal at the prompt stopped the command with the terminal's settings changed"
  else
    e2e_shell_takes_terminal
  fi
  e2e_continue
  prompts=$((prompts + 1))
  wait_for_prompts "$prompts"
done <<'CASES'
TSTP 148 yes
STOP 147 no
CASES
e2e_keys "secret" Enter
e2e_wait_for "KORVA-ENDED:0"
! e2e_screen | grep -q "sec" || fail "the password was shown after the command was continued"
grep -q "^Total," "$E2E_HOME/AFTER.CSV" || fail "no export after the command was continued"
diff "$E2E_OUT/stty.before" "$E2E_OUT/stty.after" || fail "the terminal's settings were left changed"
echo "batch password e2e: passed"
