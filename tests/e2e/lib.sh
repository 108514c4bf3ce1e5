# Helpers for the end-to-end scripts: run korva in a detached tmux session of 80 by 25 and
# read its screen as a user would.
set -euo pipefail

E2E_SESSION="korva-e2e-$$"
# Each script has a tmux server of its own: on a shared server, a session that starts just as
# another script's last session ends can find the server gone.
tmux() { command tmux -L "$E2E_SESSION" "$@"; }
E2E_HOME="$(mktemp -d)"
E2E_OUT="$(mktemp -d)"  # what a pane records about the program, beside its home

# Ends the tmux server of $E2E_SESSION and takes its socket away.
e2e_kill_server() {
  tmux kill-server 2>/dev/null || true
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$E2E_SESSION"
}

e2e_cleanup() {
  e2e_kill_server
  rm -rf "$E2E_HOME" "$E2E_OUT"
}
trap e2e_cleanup EXIT

# e2e_start BINARY [ARGS...]: starts the program with its home in a fresh directory.
e2e_start() {
  local cmd
  cmd="$(printf '%q ' env -u windir -u NO_COLOR KORVA_HOME="$E2E_HOME" TERM=xterm-256color SHELL=/bin/sh "$@")"
  tmux new-session -d -s "$E2E_SESSION" -x 80 -y 25 "$cmd; echo KORVA-ENDED:\$?; sleep 30"
}

# e2e_start_recorded BINARY [ARGS...]: as e2e_start, and the pane's shell writes the
# terminal's settings before and after the program (stty.before, stty.after) and the
# program's exit status (status) into $E2E_OUT. With E2E_IGNORE_HUP=1 the shell and the
# program start with SIGHUP ignored (as under nohup): the shell outlives a hang-up, and the
# program learns of it only from its terminal. Without a terminal after the program, the
# shell ends at once.
e2e_start_recorded() {
  local cmd out ignore=""
  cmd="$(printf '%q ' env -u windir -u NO_COLOR KORVA_HOME="$E2E_HOME" TERM=xterm-256color SHELL=/bin/sh "$@")"
  out="$(printf '%q' "$E2E_OUT")"
  [ "${E2E_IGNORE_HUP:-0}" = 1 ] && ignore="trap '' HUP; "
  tmux new-session -d -s "$E2E_SESSION" -x 80 -y 25 \
    "${ignore}ulimit -c 0; stty -a >$out/stty.before; $cmd; echo \$? >$out/status; stty -a >$out/stty.after && echo KORVA-ENDED:\$(cat $out/status) && sleep 30"
}

# e2e_start_job BINARY [ARGS...]: as e2e_start_recorded, but the pane's shell has job control,
# as a login shell has: the program runs as a job of its own, and a stop gives the terminal
# back to the shell. At each stop the shell writes the terminal's settings (stty.stopped),
# shows "SHELL PROMPT" and writes the job's status (stopped); `e2e_continue` then has it take
# those files away and continue the program with fg. The shell restores no terminal modes.
e2e_start_job() {
  local cmd out
  cmd="$(printf '%q ' env -u windir -u NO_COLOR KORVA_HOME="$E2E_HOME" TERM=xterm-256color SHELL=/bin/sh "$@")"
  out="$(printf '%q' "$E2E_OUT")"
  cat >"$E2E_OUT/pane.sh" <<PANE
set -m
ulimit -c 0
stty -a >$out/stty.before
stty -g >$out/stty.saved
# No loop around fg: a job that stops within a loop ends the loop.
continue_stopped() {
  jobs -s >$out/jobs
  [ -s $out/jobs ] || return 0
  stty -a >$out/stty.stopped
  printf "\\r\\nSHELL PROMPT\\r\\n"
  echo \$status >$out/stopped
  until [ -e $out/continue ]; do sleep 0.05; done
  rm -f $out/continue $out/stopped $out/stty.stopped
  fg >/dev/null
  status=\$?
  continue_stopped
}
$cmd
status=\$?
continue_stopped
echo \$status >$out/status
stty -a >$out/stty.after && echo KORVA-ENDED:\$status && sleep 30
PANE
  tmux new-session -d -s "$E2E_SESSION" -x 80 -y 25 "bash $out/pane.sh"
}

# e2e_continue: lets the shell of e2e_start_job continue the stopped program.
e2e_continue() { touch "$E2E_OUT/continue"; }

# e2e_shell_takes_terminal: while the program of e2e_start_job is stopped, gives the terminal
# the settings it had before the program, as an interactive shell does for itself.
e2e_shell_takes_terminal() {
  stty -F "$(tmux display -p -t "$E2E_SESSION" '#{pane_tty}')" "$(cat "$E2E_OUT/stty.saved")"
}

# The program's process id: the one child of the pane's shell.
e2e_program_pid() { pgrep -P "$(tmux display -p -t "$E2E_SESSION" '#{pane_pid}')"; }

# The pane's modes that a program may leave behind: cursor shown, mouse reporting (any,
# button, standard, SGR), alternate screen.
e2e_modes() {
  tmux display -p -t "$E2E_SESSION" \
    'cursor #{cursor_flag} mouse #{mouse_any_flag}#{mouse_button_flag}#{mouse_standard_flag}#{mouse_sgr_flag} alternate #{alternate_on}'
}

# e2e_wait_file FILE [SECONDS]: waits until FILE exists and is not empty.
e2e_wait_file() {
  local file="$1" limit="${2:-10}" i
  for ((i = 0; i < limit * 10; i++)); do
    [ -s "$file" ] && return 0
    sleep 0.1
  done
  echo "FAIL: $file never came" >&2
  return 1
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

# e2e_wheel up|down COL ROW: one wheel step over a cell (counted from 1, as the terminal
# reports it), sent as an xterm SGR mouse report.
e2e_wheel() {
  local button=64
  [ "$1" = down ] && button=65
  tmux send-keys -t "$E2E_SESSION" -l $'\e'"[<$button;$2;$3M"
  sleep 0.3
}

# e2e_load_sample_estimate: from the main window, opens the estimate window and loads the
# delivered HOUSEEXT.EST through File > Load.
e2e_load_sample_estimate() {
  e2e_wait_for "Utilities"
  e2e_keys M-e
  e2e_wait_for "Job Details"
  e2e_keys M-f
  e2e_wait_for "Create New"
  e2e_keys l
  e2e_wait_for "Load File    :"
  e2e_wait_for "HOUSEEXT.EST"
  e2e_keys "HOUSEEXT.EST" Enter
  e2e_wait_for "Job Ref    : KV/98/0147"
}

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

# e2e_exit: leaves through Exit, Yes and the closing screen; the program ends with status 0.
e2e_exit() {
  e2e_keys M-x
  e2e_wait_for "Confirm exit to operating system"
  e2e_keys y
  e2e_wait_for "Thank you for using KOrva"
  e2e_keys Enter
  e2e_wait_for "KORVA-ENDED:0"
}

# e2e_change_estimate: in the estimate window with HOUSEEXT.EST loaded, types an item into a
# new line of the estimate schedule, then adds a blank line below it and returns as soon as
# the screen shows that, so that a signal sent at once finds the last change not yet written
# by the program's timer.
e2e_change_estimate() {
  e2e_keys M-e
  e2e_keys e
  e2e_wait_for "Item Description"
  e2e_keys Down IC Enter
  e2e_wait_for "Edit Item"
  e2e_keys "Recovered wall" Enter "3" Enter "m2" Enter "25" Enter "3" Enter "12.5"
  e2e_keys M-o
  e2e_wait_for "129.38 Recovered wall"
  tmux send-keys -t "$E2E_SESSION" IC
  local i
  for ((i = 0; i < 200; i++)); do
    e2e_screen | grep -A1 -F "Recovered wall" | tail -1 | grep -qv "Set up site" && return 0
    sleep 0.01
  done
  echo "FAIL: the blank line never came" >&2
  return 1
}

# e2e_recovery_modes: the permissions of the home's recovery folder and of each file in it,
# "700 600 600" for a folder of two files.
e2e_recovery_modes() {
  local modes f
  modes="$(stat -c %a "$E2E_HOME/recovery")"
  for f in "$E2E_HOME"/recovery/*; do modes="$modes $(stat -c %a "$f")"; done
  echo "$modes"
}

# e2e_wait_recovery_files COUNT [SECONDS]: waits until the recovery folder holds COUNT files.
e2e_wait_recovery_files() {
  local count="$1" limit="${2:-10}" i
  for ((i = 0; i < limit * 10; i++)); do
    [ "$(find "$E2E_HOME/recovery" -type f 2>/dev/null | wc -l)" = "$count" ] && return 0
    sleep 0.1
  done
  echo "FAIL: the recovery folder never held $count files:" >&2
  ls -la "$E2E_HOME/recovery" >&2 || true
  return 1
}
