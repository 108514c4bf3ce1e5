#!/usr/bin/env bash
# What the next start offers: two documents left unsaved (the estimate's box first, then the
# database's, each recovered into its window); nothing of a program still running (its
# files are left alone); a recovery file that cannot be read is reported and kept. korva
# recover --list tells the same, and changes nothing.
source "$(dirname "$0")/lib.sh"
bin="$1"
A="$E2E_SESSION"
B="$E2E_SESSION-b"
trap 'E2E_SESSION="$B" e2e_kill_server; e2e_cleanup' EXIT

fail() {
  echo "FAIL: $*" >&2
  e2e_screen >&2
  exit 1
}
list() { KORVA_HOME="$E2E_HOME" "$bin" recover --list; }

# --- two documents, changed and left by a hang-up ---
e2e_start_recorded "$bin"
e2e_load_sample_estimate
cp "$E2E_HOME/HOUSEEXT.EST" "$E2E_OUT/delivered.EST"
e2e_change_estimate
e2e_keys M-w
e2e_keys d  # Material Dbase
e2e_wait_for "Materials Data Base"
e2e_keys M-f
e2e_keys l
e2e_wait_for "Load File"
e2e_keys "MASONRY.DBE" Enter
e2e_wait_for "Total Items       : 84 "
e2e_keys M-e
e2e_keys m
e2e_wait_for "Facing brick wall 215 mm"
e2e_keys IC
e2e_wait_recovery_files 4
listed="$(list)"
[ "$(grep -c "in use by the program that wrote it" <<<"$listed")" = 2 ] ||
  fail "the running program's files are not listed as in use: $listed"
kill -HUP "$(e2e_program_pid)"
e2e_wait_file "$E2E_OUT/status"
tmux kill-session -t "$A" 2>/dev/null || true
listed="$(list)"
[ "$(head -1 <<<"$listed" | cut -d' ' -f1-2)" = "estimate $E2E_HOME/HOUSEEXT.EST," ] &&
  [ "$(tail -1 <<<"$listed" | cut -d' ' -f1-2)" = "database $E2E_HOME/MASONRY.DBE," ] &&
  [ "$(grep -c "waits to be recovered at the next start" <<<"$listed")" = 2 ] ||
  fail "recover --list: $listed"

e2e_start "$bin"
e2e_wait_for "Changes to HOUSEEXT.EST made at"
e2e_keys Enter
e2e_wait_for "Changes to MASONRY.DBE made at"
e2e_keys Enter
e2e_wait_for "Total Items       : 85 "
e2e_keys M-w
e2e_keys e
e2e_wait_for "Job Ref    : KV/98/0147"
tmux kill-session -t "$A"  # a hang-up: what was recovered is kept again
e2e_wait_recovery_files 4

# --- a recovery file of a program still running ---
rm -rf "$E2E_HOME/recovery"
cp "$E2E_OUT/delivered.EST" "$E2E_HOME/HOUSEEXT.EST"
e2e_start_recorded "$bin"
e2e_load_sample_estimate
e2e_change_estimate
e2e_wait_recovery_files 2
sleep 1
before="$(cd "$E2E_HOME/recovery" && md5sum *)"
E2E_SESSION="$B" e2e_start "$bin"
E2E_SESSION="$B" e2e_wait_for "Utilities"
sleep 1
! E2E_SESSION="$B" e2e_screen | grep -qF "Recover Unsaved Work" ||
  fail "a running program's unsaved work was offered"
E2E_SESSION="$B" e2e_exit
[ "$(cd "$E2E_HOME/recovery" && md5sum *)" = "$before" ] || fail "a running program's files changed"
kill -HUP "$(e2e_program_pid)"
e2e_wait_file "$E2E_OUT/status"
tmux kill-session -t "$A" 2>/dev/null || true

# --- a damaged recovery file, beside the estimate's, which waits ---
printf 'not an estimate' >"$E2E_HOME/recovery/0123456789abcdef.EST"
printf 'KORVA unsaved work\n' >"$E2E_HOME/recovery/0123456789abcdef.EST.txt"
e2e_start "$bin"
e2e_wait_for "Changes to HOUSEEXT.EST made at"
e2e_keys d  # Discard
e2e_wait_for "A recovery file of unsaved work cannot be read:"
e2e_wait_for "/recovery/0123456789abcdef.EST"
e2e_keys Enter
e2e_wait_gone "Recover Unsaved Work"
[ "$(ls "$E2E_HOME/recovery")" = "$(printf '0123456789abcdef.EST\n0123456789abcdef.EST.txt')" ] ||
  fail "Discard and the damaged file left: $(ls "$E2E_HOME/recovery")"
e2e_exit
if listed="$(list)"; then fail "recover --list succeeded over a damaged file"; fi
[ "$listed" = "$E2E_HOME/recovery/0123456789abcdef.EST: cannot be read" ] ||
  fail "recover --list: $listed"
echo "recovery waiting at start-up e2e: passed"
