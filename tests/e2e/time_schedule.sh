#!/usr/bin/env bash
# The time schedule of the delivered sample estimate: opened from the estimate window's View
# menu with its bar chart, the table, a section's days typed in by Enter, the export to
# radorer.csv in the home directory, and the window closed by its File menu.
source "$(dirname "$0")/lib.sh"
bin="$1"

e2e_start "$bin"
e2e_load_sample_estimate

e2e_keys M-v
e2e_wait_for "Time Schedule"
e2e_keys i
e2e_wait_for "Section      Week    1    2    3    4    5    6    7    8    9   10   11   12"
e2e_wait_for "Preliminaries     |-   |    |    |    |"
e2e_wait_for "Demolition and alt| -- |    |    |    |"

# The table; the third section takes 12 days, starting 3 days before the one above ends.
e2e_keys M-e
e2e_wait_for "Section                       Estimated Days     Days from    Start     End"
e2e_wait_for " Groundworks and foundati         2         0         0         4         5"
e2e_keys Down Down Enter
e2e_wait_for "Enter days needed to complete this section, enter 0 to use Korva's estimated"
e2e_keys 12 Enter
e2e_wait_for "Use 0 to start the day after the previous section ends."
e2e_keys -- -3
e2e_keys Enter
e2e_wait_for " Groundworks and foundati         2        12        -3         1        12"
e2e_wait_for " Drainage                         2         0         0        13        14"

# Back to the chart, where the longer bar shows.
e2e_keys M-v
e2e_wait_for "Groundworks and fo|----+----+--  |    |"

e2e_keys M-f
e2e_keys e
e2e_wait_for "Time Schedule exported to CSV file"
e2e_keys Enter
e2e_wait_file "$E2E_HOME/radorer.csv"
grep -qF $'Groundworks and foundations, 12 ,-3 , 41 , ' "$E2E_HOME/radorer.csv" || {
  echo "FAIL: the export lacks the edited section"
  cat -A "$E2E_HOME/radorer.csv"
  exit 1
}

# Exit goes back to the estimate window, which now asks before it closes.
e2e_keys M-f
e2e_keys x
e2e_wait_gone "Section      Week"
e2e_wait_for "Job Ref    : KV/98/0147"
e2e_keys M-f
e2e_keys x
e2e_wait_for "Modified Estimate has NOT been saved"
e2e_keys n
e2e_wait_gone "Job Ref    : KV/98/0147"
e2e_exit
