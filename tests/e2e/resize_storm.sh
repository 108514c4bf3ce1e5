#!/usr/bin/env bash
# A burst of resizes, through sizes above and below 80 by 25, while the setup dialog waits:
# the program lives through it, draws the dialog again whole, and the dialog still has the
# keys.
source "$(dirname "$0")/lib.sh"
bin="$1"

e2e_start "$bin"
e2e_wait_for "Estimate"
e2e_keys M-o
e2e_wait_for "Tax Description"
e2e_keys s
e2e_wait_for "Printer Options"
before="$(e2e_screen)"

sizes=(100x30 60x15 132x50 20x5 81x26 79x25 80x24 1x1 200x60 40x12 80x25 90x20 70x40)
for round in 1 2 3; do
  for size in "${sizes[@]}"; do
    tmux resize-window -t "$E2E_SESSION" -x "${size%x*}" -y "${size#*x}"
  done
done
tmux resize-window -t "$E2E_SESSION" -x 80 -y 25
e2e_wait_screen "$before"

# Esc is the dialog's Cancel: the dialog goes and the menu strip answers again.
e2e_keys Escape
e2e_wait_gone "Printer Options"
e2e_exit
