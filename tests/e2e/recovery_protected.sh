#!/usr/bin/env bash
# A password-protected estimate's unsaved changes: its recovery file is encrypted as its save
# is (no description in clear, the password nowhere on disk), the next start asks for the
# password before it recovers them, and Save then writes what a save before the end would
# have written (the same estimate under the same password).
source "$(dirname "$0")/lib.sh"
bin="$1"

fail() {
  echo "FAIL: $*" >&2
  e2e_screen >&2
  exit 1
}

protect() {
  e2e_keys M-f
  e2e_wait_for "Create New"
  e2e_keys Up Up Up Enter  # Password, the entry above Exit and Export to Spreadsheet
  e2e_wait_for "Enter password used to protect"
  e2e_keys "Sesame" Enter
  e2e_wait_gone "Enter password used to protect"
}
export_estimate() {
  printf 'sesame\n' >"$E2E_OUT/password"
  "$bin" export "$E2E_HOME/HOUSEEXT.EST" --password-file "$E2E_OUT/password"
}

# What a save of the changed, protected estimate holds.
e2e_start "$bin"
e2e_load_sample_estimate
cp "$E2E_HOME/HOUSEEXT.EST" "$E2E_OUT/delivered.EST"
protect
e2e_change_estimate
e2e_keys M-f s
e2e_wait_for "File was Saved"
e2e_keys Enter
export_estimate >"$E2E_OUT/saved.csv"
grep -qF "Recovered wall" "$E2E_OUT/saved.csv" || fail "the export lacks the change"
tmux kill-session -t "$E2E_SESSION"

cp "$E2E_OUT/delivered.EST" "$E2E_HOME/HOUSEEXT.EST"
e2e_start_recorded "$bin"
e2e_load_sample_estimate
protect
e2e_change_estimate
e2e_wait_recovery_files 2
sleep 1  # the last change written too
state="$(find "$E2E_HOME/recovery" -name '*.EST')"
grep -qF 'a2id$' "$state" || fail "the recovery file has no password record"
for text in "Recovered wall" "Set up site"; do
  ! grep -qF "$text" "$state" || fail "the recovery file holds \"$text\" in clear"
done
! grep -rqi "sesame" "$E2E_HOME" || fail "the password is on disk: $(grep -rli sesame "$E2E_HOME")"
kill -TERM "$(e2e_program_pid)"
e2e_wait_file "$E2E_OUT/status"
tmux kill-session -t "$E2E_SESSION" 2>/dev/null || true

e2e_start "$bin"
e2e_wait_for "Changes to HOUSEEXT.EST made at"
e2e_keys Enter
e2e_wait_for "enter password to decrypt file"
e2e_keys "sesame" Enter
e2e_wait_for "Job Ref    : KV/98/0147"
cmp -s "$E2E_OUT/delivered.EST" "$E2E_HOME/HOUSEEXT.EST" || fail "recovering wrote the estimate"
e2e_keys M-f s
e2e_wait_for "File was Saved"
e2e_keys Enter
diff "$E2E_OUT/saved.csv" <(export_estimate) || fail "the recovered estimate saved differs"
! grep -qF "Recovered wall" "$E2E_HOME/HOUSEEXT.EST" || fail "the saved estimate is not encrypted"
e2e_wait_recovery_files 0
e2e_keys M-f x
e2e_wait_gone "Job Ref"
e2e_exit
echo "recovery of a protected estimate e2e: passed"
