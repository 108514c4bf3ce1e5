#!/usr/bin/env bash
# The estimate window from the main menu: the delivered sample estimate loaded through the file
# dialog, its job details, then the estimate schedule with its headings and lines, moved
# through with the wheel and the keys.
source "$(dirname "$0")/lib.sh"
bin="$1"

e2e_start "$bin"
e2e_load_sample_estimate
e2e_wait_for "Total Items"

e2e_keys M-e
e2e_wait_for "Estimate schedule"
e2e_keys e
e2e_wait_for "   Quote  Item Description                  Quan   Units    Cost    Total  Co"
e2e_wait_for "tity           1 Unit   Hours  Ho"
e2e_wait_for "   103.50 Set up site, protect paths         1.00 item     45.00     6.00  7."
e2e_wait_for "►          Preliminaries"

# A wheel step over the grid scrolls it three lines, the bar keeping its row; one back up.
e2e_wheel down 30 12
e2e_wait_for "►  276.00 Scaffold hire, 4 weeks"
e2e_wheel up 30 12
e2e_wait_for "►          Preliminaries"

# The last line of the estimate, with the bar on it, then back to the first.
e2e_keys End
e2e_wait_for "►    1024"
e2e_keys Home
e2e_wait_for "►          Preliminaries"

# The window closes without a question: nothing was changed.
e2e_keys M-f
e2e_keys x
sleep 0.3
if e2e_screen | grep -q "Quote  Item Description"; then
  echo "FAIL: the estimate window is still open"
  e2e_screen
  exit 1
fi
e2e_exit
