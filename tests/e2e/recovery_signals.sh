#!/usr/bin/env bash
# Changes not saved when the program is ended by SIGHUP, SIGTERM, SIGINT or SIGQUIT, loses
# its terminal, or is killed with SIGKILL: the next start offers them ("Recover Unsaved
# Work"), Enter recovers them into the estimate window without writing the file, and Save
# then writes exactly what a save before the end would have written. The signals and the lost
# terminal find the last change made a moment before (the program writes it on its way out);
# SIGKILL comes a second after it, which the program's own timer has written by then. The
# recovery folder is its owner's alone, and so are its files.
source "$(dirname "$0")/lib.sh"
bin="$1"

fail() {
  echo "FAIL: $*" >&2
  e2e_screen >&2
  exit 1
}

# The sample as delivered, and as File > Save writes it after the changes.
e2e_start "$bin"
e2e_load_sample_estimate
cp "$E2E_HOME/HOUSEEXT.EST" "$E2E_OUT/delivered.EST"
e2e_change_estimate
e2e_keys M-f s
e2e_wait_for "File was Saved"
e2e_keys Enter
e2e_keys M-f x
e2e_wait_gone "Item Description"
e2e_exit
cp "$E2E_HOME/HOUSEEXT.EST" "$E2E_OUT/saved.EST"
cmp -s "$E2E_OUT/delivered.EST" "$E2E_OUT/saved.EST" && fail "the changes changed nothing"
tmux kill-session -t "$E2E_SESSION"

# how it ends  exit status
while read -r end status; do
  cp "$E2E_OUT/delivered.EST" "$E2E_HOME/HOUSEEXT.EST"
  rm -f "$E2E_OUT/status"
  if [ "$end" = LOST ]; then
    E2E_IGNORE_HUP=1 e2e_start_recorded "$bin"
  else
    e2e_start_recorded "$bin"
  fi
  e2e_load_sample_estimate
  e2e_change_estimate
  case "$end" in
    LOST) tmux kill-session -t "$E2E_SESSION" ;;
    KILL)
      sleep 1.2
      kill -KILL "$(e2e_program_pid)"
      ;;
    *) kill -"$end" "$(e2e_program_pid)" ;;
  esac
  e2e_wait_file "$E2E_OUT/status"
  [ "$(cat "$E2E_OUT/status")" = "$status" ] ||
    fail "$end: exit status $(cat "$E2E_OUT/status"), not $status"
  [ "$(e2e_recovery_modes)" = "700 600 600" ] ||
    fail "$end: the recovery folder and files are $(e2e_recovery_modes), not 700 600 600"
  cmp -s "$E2E_OUT/delivered.EST" "$E2E_HOME/HOUSEEXT.EST" || fail "$end: the estimate was saved"
  tmux kill-session -t "$E2E_SESSION" 2>/dev/null || true

  e2e_start "$bin"
  e2e_wait_for "Recover Unsaved Work"
  e2e_wait_for "Changes to HOUSEEXT.EST made at"
  e2e_keys Enter
  e2e_wait_for "Job Ref    : KV/98/0147"
  cmp -s "$E2E_OUT/delivered.EST" "$E2E_HOME/HOUSEEXT.EST" ||
    fail "$end: recovering wrote the estimate before Save"
  e2e_keys M-f s
  e2e_wait_for "File was Saved"
  e2e_keys Enter
  cmp -s "$E2E_OUT/saved.EST" "$E2E_HOME/HOUSEEXT.EST" ||
    fail "$end: the recovered estimate saved differs from the save before the end"
  e2e_wait_recovery_files 0 || fail "$end: the recovery files outlived the save"
  e2e_keys M-f x
  e2e_wait_gone "Job Ref"
  e2e_exit
  tmux kill-session -t "$E2E_SESSION"
done <<'CASES'
HUP  129
TERM 143
INT  130
QUIT 131
LOST 129
KILL 137
CASES
echo "recovery after signals e2e: passed"
