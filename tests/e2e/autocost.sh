#!/usr/bin/env bash
# AutoCost over the delivered sample estimate with the delivered sample list: the estimate
# loaded in its window, the AutoCost window opened from the estimate's Window menu, the whole
# estimate costed from every listed price book, and the statistics box read. Then the list is
# opened and two of its books are handed to the materials window in turn.
source "$(dirname "$0")/lib.sh"
bin="$1"

e2e_start "$bin"
e2e_load_sample_estimate

e2e_keys M-w
e2e_wait_for "Auto Cost"
e2e_keys a
e2e_wait_for " Auto Cost Info"
e2e_wait_for "Estimate Reference    : KV/98/0147"
e2e_wait_for "Current Building Type : Domestic"

e2e_keys M-a
e2e_wait_for "All of Estimate"
e2e_keys a
e2e_wait_for "Select a .LiS file for use when Auto Costing"
e2e_keys Enter
e2e_wait_for "SAMPLES.LIS"
e2e_keys "SAMPLES.LIS" Enter
e2e_wait_for "Replace any existing Estimate rates"
e2e_keys y
e2e_wait_for "Cost Estimate items with no Quantity"
e2e_keys y
e2e_wait_for "Statistics" 20
e2e_wait_for "Valid Data Bases Used : 6"
e2e_wait_for "Estimate Items Costed :"
e2e_wait_for "Accuracy              :"
e2e_wait_for "Time Finished         :"
costed=$(e2e_screen | sed -n 's/.*Estimate Items Costed : \([0-9]*\).*/\1/p')
matches=$(e2e_screen | sed -n 's/.*Total Matches         : \([0-9]*\).*/\1/p')
if [ -z "$costed" ] || [ -z "$matches" ] || [ "$((matches * 4))" -lt "$((costed * 3))" ]; then
  echo "FAIL: the sample list priced too few of the sample's lines ($matches of $costed)"
  e2e_screen
  exit 1
fi
echo "sample run: $matches matches over $costed lines"
e2e_keys Enter
e2e_wait_gone "Time Finished"
e2e_wait_for "Loaded Dbase File     :"

# The list, and its second line (the first book) viewed in the materials window; then the
# next book, which replaces it in the window opened afresh.
e2e_keys M-f
e2e_keys l
e2e_wait_for "SAMPLES.LIS"
e2e_keys "SAMPLES.LIS" Enter
e2e_wait_for "Sample price books"
e2e_wait_for "GROUNDWK.DBE Groundworks"
e2e_keys Down Down Enter
e2e_wait_for "Dbase Description : Groundworks"
e2e_keys M-w
e2e_wait_for "Auto Cost"
e2e_keys a
e2e_wait_for "MASONRY.DBE  Brickwork and blockwork"
e2e_keys Down Enter
e2e_wait_for "Dbase Description : Brickwork and blockwork"

# Back to the main window; the priced estimate is left unsaved.
e2e_keys M-w
e2e_keys m
e2e_keys M-x
e2e_wait_for "Data not Saved"
e2e_keys n
e2e_wait_for "Confirm exit to operating system"
e2e_keys y
e2e_wait_for "Thank you for using KOrva"
e2e_keys Enter
e2e_wait_for "KORVA-ENDED:0"
