#!/usr/bin/env bash
# A sample price book loaded in the materials window and two of its items transferred, each
# with the quantity asked for, into the lines of a new estimate; both lines in the estimate
# schedule view, and the estimate saved at Exit.
source "$(dirname "$0")/lib.sh"
bin="$1"

e2e_start "$bin"
e2e_wait_for "Utilities"

# The price book, first its details, then its items.
e2e_keys M-m
e2e_wait_for "Materials Data Base"
e2e_keys M-f
e2e_keys l
e2e_wait_for "Load File"
e2e_keys "MASONRY.DBE" Enter
e2e_wait_for "Dbase Description : Brickwork and blockwork"
e2e_wait_for "Total Items       : 84 "
e2e_keys M-e
e2e_keys m
e2e_wait_for " Code        Materials                     Units    Cost of  Labour Hrs  Hour"
e2e_wait_for "MA102        Facing brick wall 215 mm       m2        76.00      3.00    24.0"

# A new estimate in its schedule view, the bar on the line under its heading.
e2e_keys M-w
e2e_keys e
e2e_wait_for "Job Details"
e2e_keys M-f
e2e_keys c
e2e_wait_for "Enter new File Name"
e2e_keys "NEWJOB" Enter
e2e_wait_for "New file has been created"
e2e_keys Enter
e2e_keys M-e
e2e_keys e
e2e_wait_for "New Estimate"
e2e_keys Down

# T goes to the materials window; each transfer asks for the line's quantity.
e2e_keys T
e2e_wait_for "A101        Facing brick outer leaf 102 mm m2"
e2e_keys Home T
e2e_wait_for "Enter total Quantity for Estimate Item"
e2e_keys "4" Enter
e2e_wait_for "   366.72 Facing brick outer leaf 102 mm     4.00 m2       38.00     6.40 24"
e2e_keys Down T
e2e_wait_for "Enter total Quantity for Estimate Item"
e2e_keys "10" Enter
e2e_wait_for "  1776.00 Facing brick wall 215 mm          10.00 m2       76.00    30.00 24"

# Both lines, one after the other, in the estimate window.
e2e_keys M-w
e2e_keys e
e2e_keys Home
e2e_wait_for "New Estimate"
screen="$(e2e_screen)"
grep -A2 -F "New Estimate" <<<"$screen" | grep -qF "Facing brick outer leaf 102 mm     4.00" ||
  { echo "FAIL: the first line is not under the heading"; echo "$screen"; exit 1; }
grep -A1 -F "Facing brick outer leaf 102 mm     4.00" <<<"$screen" |
  grep -qF "Facing brick wall 215 mm          10.00" ||
  { echo "FAIL: the second line does not follow the first"; echo "$screen"; exit 1; }
e2e_wait_for "     2143 "

# Exit asks to save the estimate; Yes writes it. The price book was not changed.
e2e_keys M-w
e2e_keys m
e2e_keys M-x
e2e_wait_for "Modified Estimate has NOT been saved"
e2e_keys y
e2e_wait_for "File was Saved"
e2e_keys Enter
e2e_wait_for "Confirm exit to operating system"
e2e_keys y
e2e_wait_for "Thank you for using KOrva"
e2e_keys Enter
e2e_wait_for "KORVA-ENDED:0"
grep -qF "Facing brick wall 215 mm" "$E2E_HOME/NEWJOB.EST" ||
  { echo "FAIL: the saved estimate lacks the transferred line"; exit 1; }
