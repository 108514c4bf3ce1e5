# Helpers for the end-to-end scripts: run korva in a detached tmux session of 80 by 25 and
# read its screen as a user would.
set -euo pipefail

E2E_SESSION="korva-e2e-$$"
E2E_HOME="$(mktemp -d)"

e2e_cleanup() {
  tmux kill-session -t "$E2E_SESSION" 2>/dev/null || true
  rm -rf "$E2E_HOME"
}
trap e2e_cleanup EXIT

# e2e_start BINARY [ARGS...]: starts the program with its home in a fresh directory.
e2e_start() {
  local cmd
  cmd="$(printf '%q ' env -u windir -u NO_COLOR KORVA_HOME="$E2E_HOME" TERM=xterm-256color SHELL=/bin/sh "$@")"
  tmux new-session -d -s "$E2E_SESSION" -x 80 -y 25 "$cmd; echo KORVA-ENDED:\$?; sleep 30"
}

e2e_screen() { tmux capture-pane -p -t "$E2E_SESSION"; }

# e2e_wait_for TEXT [SECONDS]: waits until the screen shows TEXT.
e2e_wait_for() {
  local text="$1" limit="${2:-10}" i
  for ((i = 0; i < limit * 10; i++)); do
    if e2e_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  echo "FAIL: screen never showed: $text" >&2
  e2e_screen >&2
  return 1
}

# e2e_wait_gone TEXT [SECONDS]: waits until the screen no longer shows TEXT.
e2e_wait_gone() {
  local text="$1" limit="${2:-10}" i
  for ((i = 0; i < limit * 10; i++)); do
    if ! e2e_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  echo "FAIL: screen still shows: $text" >&2
  e2e_screen >&2
  return 1
}

e2e_keys() { tmux send-keys -t "$E2E_SESSION" "$@"; sleep 0.3; }

# e2e_wait_screen EXPECTED [SECONDS]: waits until the whole screen is EXPECTED (a capture).
e2e_wait_screen() {
  local expected="$1" limit="${2:-10}" i
  for ((i = 0; i < limit * 10; i++)); do
    [ "$(e2e_screen)" = "$expected" ] && return 0
    sleep 0.1
  done
  echo "FAIL: the screen did not come back whole:" >&2
  diff <(echo "$expected") <(e2e_screen) >&2 || true
  return 1
}
