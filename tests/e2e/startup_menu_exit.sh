#!/usr/bin/env bash
# Starts the built program, opens the Help menu and the banner, and leaves through Exit,
# which writes the settings file.
source "$(dirname "$0")/lib.sh"
bin="$1"

e2e_start "$bin"
e2e_wait_for "Estimate"
e2e_screen | head -1 | grep -q "Materials" || { echo "FAIL: no menu strip"; e2e_screen; exit 1; }

e2e_keys M-h
e2e_wait_for "Contents"
e2e_wait_for "About"
e2e_keys Down Enter
e2e_wait_for "Started at"

e2e_exit

head -c 8 "$E2E_HOME/KORVA.INI" | od -c | head -1 | grep -q '9   6   .   9' ||
  { echo "FAIL: KORVA.INI not written"; ls -la "$E2E_HOME"; exit 1; }
