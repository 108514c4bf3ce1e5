#!/usr/bin/env bash
# Help from F1 on the delivered help text: a link by Tab and Return, one by a mouse click,
# Back, a text found in all topics, the topic printed to a report file, Esc; then F1 in the
# estimate window brings help back on Contents.
source "$(dirname "$0")/lib.sh"
bin="$1"
export LC_ALL=C.UTF-8  # the screen's columns counted in characters

# A left click at a screen cell (0-based), as an xterm reports it in SGR mode.
click() {
  local row=$(($1 + 1)) col=$(($2 + 1))
  tmux send-keys -t "$E2E_SESSION" -l $'\e'"[<0;${col};${row}M"$'\e'"[<0;${col};${row}m"
  sleep 0.3
}

# click_text TEXT: clicks on the first character of TEXT where the screen shows it.
click_text() {
  local row=0 line prefix
  while IFS= read -r line; do
    if [[ "$line" == *"$1"* ]]; then
      prefix="${line%%"$1"*}"
      click "$row" "${#prefix}"
      return 0
    fi
    row=$((row + 1))
  done < <(e2e_screen)
  echo "FAIL: no $1 to click on" >&2
  return 1
}

e2e_start "$bin"
e2e_wait_for "Utilities"
e2e_keys F1
e2e_wait_for "Help : Contents"
e2e_wait_for "◄Getting started►"

# The third link of Contents.
e2e_keys Tab Tab Tab Enter
e2e_wait_for "Help : Keys in every window"
click_text "Using help►"
e2e_wait_for "Help : Using help"
e2e_keys b
e2e_wait_for "Help : Keys in every window"

# Find through all topics: the search leaves this topic for the one that holds the text.
e2e_keys f
e2e_wait_for "Search all help topics"
tmux send-keys -t "$E2E_SESSION" -l "stretcher"
e2e_keys Tab Space Enter
e2e_wait_for "Help : How AutoCost matches words"

# Print > Current Topic to the report file OUT.DOC in the home directory.
e2e_keys M-p c
e2e_wait_for "Printer on LPT1"
e2e_keys Down Down Down M-o
e2e_wait_file "$E2E_HOME/OUT.DOC"
grep -q "How AutoCost matches words" "$E2E_HOME/OUT.DOC"
e2e_wait_for "Help : How AutoCost matches words"

e2e_keys Escape
e2e_wait_gone "Help : "

# F1 in the estimate window's item views opens help afresh, on Contents.
e2e_keys M-e
e2e_wait_for "Job Details"
e2e_keys M-f l
e2e_wait_for "Load File"
tmux send-keys -t "$E2E_SESSION" -l "HOUSEEXT.EST"
e2e_keys Enter
e2e_wait_for "Job Ref    : KV/98/0147"
e2e_keys M-e e
e2e_wait_for "Preliminaries"
e2e_keys F1
e2e_wait_for "Help : Contents"
e2e_keys Escape
e2e_wait_gone "Help : "
e2e_keys M-f x
e2e_wait_gone "Quote  Item Description"
e2e_exit
