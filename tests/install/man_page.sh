#!/usr/bin/env bash
# The manual page's source lists the same commands and options as the program's help: every
# command that `korva --help` names and every option of `korva COMMAND --help` (but the help
# option, told once under OPTIONS), and nothing more. Then the page builds without a warning.
# Usage: man_page.sh KORVA PAGE.scd
set -euo pipefail
korva=$1
page=$2

# "command option" lines of the help: "" as the command for the program's own options.
from_help() {
  "$korva" --help | awk '
    /^Options:/ { section = "options"; next }
    /^Subcommands:/ { section = "commands"; next }
    /^[^ ]/ { section = "" }
    section == "commands" && /^  [a-z]/ { print $1 > "/dev/stderr" }
    section == "options" && /^  -/ { n = split($1, names, ","); for (i = 1; i <= n; i++) print " " names[i] }
  ' 2>"$work/commands"
  while read -r command; do
    echo "$command"
    "$korva" "$command" --help | awk -v command="$command" '
      /^Options:/ { section = "options"; next }
      /^[^ ]/ { section = "" }
      section == "options" && /^  -/ {
        n = split($1, names, ",")
        for (i = 1; i <= n; i++) if (names[i] != "-h" && names[i] != "--help") print command " " names[i]
      }'
  done <"$work/commands"
}

# The same of the page: "## NAME" under COMMANDS starts a command, a line that begins with a
# bold option is an entry of the section or command it is in.
from_page() {
  awk '
    /^# / { part = $0; command = ""; next }
    part == "# COMMANDS" && /^## / { command = $2; print command; next }
    (part == "# OPTIONS" || (part == "# COMMANDS" && command != "")) && /^\*-/ {
      line = $0
      while (match(line, /\*-[-A-Za-z0-9]+\*/)) {
        print command " " substr(line, RSTART + 1, RLENGTH - 2)
        line = substr(line, RSTART + RLENGTH)
      }
    }
  ' "$page"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
from_help | sort -u >"$work/help"
from_page | sort -u >"$work/page"
[ -s "$work/help" ] && [ -s "$work/page" ] || { echo "nothing read" >&2; exit 1; }
status=0
if ! cmp -s "$work/help" "$work/page"; then
  comm -23 "$work/help" "$work/page" | sed 's/^/missing from the page: /' >&2
  comm -13 "$work/help" "$work/page" | sed 's/^/on the page, not in the help: /' >&2
  status=1
fi
scdoc <"$page" >"$work/korva.1" 2>"$work/scdoc.err" || { cat "$work/scdoc.err" >&2; status=1; }
if command -v man >/dev/null; then
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$work/korva.1" 2>"$work/man.err" >/dev/null || true
  if [ -s "$work/man.err" ]; then cat "$work/man.err" >&2; status=1; fi
fi
[ "$status" = 0 ] && echo "the page lists $(wc -l <"$work/help") commands and options, as the help does"
exit "$status"
