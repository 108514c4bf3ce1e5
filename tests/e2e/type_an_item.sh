#!/usr/bin/env bash
# A new estimate, an item typed into it through the item dialog, and its line in the estimate
# schedule view, with the item's quote and the subtotal rows it brings.
source "$(dirname "$0")/lib.sh"
bin="$1"

e2e_start "$bin"
e2e_wait_for "Utilities"
e2e_keys M-e
e2e_wait_for "Job Details"
e2e_keys M-f
e2e_keys c
e2e_wait_for "Enter new File Name"
e2e_keys "NEWJOB" Enter
e2e_wait_for "New file has been created"
e2e_keys Enter
e2e_wait_for "Total Items"

e2e_keys M-e
e2e_keys e
e2e_wait_for "New Estimate"
e2e_keys Down Enter
e2e_wait_for "Edit Item"
e2e_keys "Brickwork to walls" Enter "10" Enter "m2" Enter "25" Enter "3" Enter "12.5"
e2e_wait_for "345.00"
e2e_keys M-o
e2e_wait_for "   345.00 Brickwork to walls                10.00 m2       25.00     3.00 12."
e2e_wait_for "      345                                                    250"

# Closing asks to save the new estimate; No leaves it unsaved.
e2e_keys M-f
e2e_keys x
e2e_wait_for "Modified Estimate has NOT been saved"
e2e_keys n
sleep 0.3
[ ! -e "$E2E_HOME/NEWJOB.EST" ] || { echo "FAIL: the estimate was saved"; exit 1; }
e2e_exit
