#!/usr/bin/env bash
# A protected estimate read by a command: the sample estimate is given a password and saved in
# the estimate window, then `export` asks for the password on the terminal without showing
# what is typed; the right one writes the file, a wrong one is an error and writes nothing, and
# Ctrl+C at the prompt gives the terminal back as it was.
source "$(dirname "$0")/lib.sh"
bin="$1"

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

# An interrupt at the prompt (the SIGINT of Ctrl+C, sent to the program alone so that the
# pane's shell lives on to record) ends the command as one, with the terminal's echo back.
e2e_start_recorded "$bin" export "$E2E_HOME/HOUSEEXT.EST" -o "$E2E_HOME/ABORT.CSV"
e2e_wait_for "Password:"
kill -INT "$(e2e_program_pid)"
e2e_wait_file "$E2E_OUT/stty.after"
[ "$(cat "$E2E_OUT/status")" = 130 ] || { echo "FAIL: status $(cat "$E2E_OUT/status")" >&2; exit 1; }
if ! diff "$E2E_OUT/stty.before" "$E2E_OUT/stty.after"; then
  echo "FAIL: the terminal was left changed by an interrupted password prompt" >&2
  exit 1
fi
[ ! -e "$E2E_HOME/ABORT.CSV" ] || { echo "FAIL: an interrupted command wrote the export" >&2; exit 1; }
echo "batch password e2e: passed"
