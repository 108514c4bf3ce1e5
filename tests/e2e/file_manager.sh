#!/usr/bin/env bash
# The File Manager from the main menu: a directory entered with the keyboard, a file there
# copied under a new name and the copy erased, each seen on the screen and on disk.
source "$(dirname "$0")/lib.sh"
bin="$1"

mkdir -p "$E2E_HOME/JOBS"
printf 'house estimate' > "$E2E_HOME/JOBS/HOUSE.EST"

e2e_start "$bin"
e2e_wait_for "Utilities"
e2e_keys M-u
e2e_wait_for "File Manager"
e2e_keys f
e2e_wait_for "File Mask"

# Into JOBS: the directory list by its menu entry, down to the first subdirectory, Enter.
e2e_keys M-f
e2e_wait_for "Change Drive"
e2e_keys d
e2e_keys End Enter
e2e_wait_for "HOUSE.EST"

# The file list, its first file, then Copy under a new name.
e2e_keys M-f
e2e_wait_for "Select File"
e2e_keys f
e2e_keys Home
e2e_wait_for "File Name    : HOUSE.EST"
e2e_keys M-y
e2e_wait_for "Enter File name and path to copy this file to"
e2e_keys "$E2E_HOME/JOBS/COPY.EST" Enter
e2e_wait_for "COPY.EST"
[ "$(cat "$E2E_HOME/JOBS/COPY.EST")" = "house estimate" ] ||
  { echo "FAIL: the copy is not on disk"; ls -la "$E2E_HOME/JOBS"; e2e_screen; exit 1; }

# The copy is listed first; select it and erase it.
e2e_keys M-f
e2e_keys f
e2e_keys Home
e2e_keys M-e
e2e_wait_for "Confirm file erase"
e2e_keys y
sleep 0.5
[ ! -e "$E2E_HOME/JOBS/COPY.EST" ] ||
  { echo "FAIL: the copy was not erased"; e2e_screen; exit 1; }
[ -e "$E2E_HOME/JOBS/HOUSE.EST" ] || { echo "FAIL: the original went"; exit 1; }
if e2e_screen | grep -q "COPY.EST"; then
  echo "FAIL: the erased file is still listed"
  e2e_screen
  exit 1
fi

e2e_keys Escape
e2e_wait_for "Utilities"
e2e_exit
