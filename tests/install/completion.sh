#!/usr/bin/env bash
# The bash completion, loaded in bash and asked as the shell asks it (COMP_WORDS, COMP_CWORD):
# the commands, a command's options, an option's values, and file names of the option's kind.
# Usage: completion.sh KORVA COMPLETION_SCRIPT
set -uo pipefail
korva=$(realpath "$1")
script=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/files/jobs"
ln -s "$korva" "$work/bin/korva"
touch "$work/files/"{HOUSE.EST,old.est,SAMPLES.LIS,MASONRY.DBE,lines.csv,notes.txt,book.xlsx}
cd "$work/files"

# The words offered for a command line whose last word is being completed.
complete_line() {
  PATH="$work/bin:$PATH" bash --norc --noprofile -c '
    source "$1"
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _korva
    printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$script" "$@"
}

failed=0
check() {  # words... -- expected offers, space-separated
  local words=() expected
  while [ "$1" != "--" ]; do words+=("$1"); shift; done
  expected=$2
  local got
  got=$(complete_line "${words[@]}" | tr '\n' ' ' | sed 's/ $//')
  if [ "$got" != "$expected" ]; then
    echo "FAIL: ${words[*]}| offers [$got], expected [$expected]" >&2
    failed=1
  fi
}

commands=$(PATH="$work/bin:$PATH" korva --help | awk '/^Subcommands:/{on=1;next} /^[^ ]/{on=0} on&&/^  [a-z]/{print $1}' | sort | tr '\n' ' ' | sed 's/ $//')
check korva "" -- "$commands"
check korva au -- "autocost"
check korva --v -- "--version"
check korva autocost HOUSE.EST --s -- "--section --skip-zero-quantity"
check korva autocost HOUSE.EST --ma -- "--matching"
check korva report HOUSE.EST --layout s -- "sections summary"
check korva export HOUSE.EST --view p -- "profit-loss"
check korva report "" -- "HOUSE.EST jobs old.est"
check korva autocost HOUSE.EST --list "" -- "SAMPLES.LIS jobs"
check korva autocost HOUSE.EST --dbase "" -- "MASONRY.DBE jobs"
check korva import-csv "" -- "jobs lines.csv"
check korva export HOUSE.EST -o "" -- "jobs lines.csv"
check korva export HOUSE.EST --xlsx "" -- "book.xlsx jobs"
check korva diff HOUSE.EST "" -- "HOUSE.EST jobs old.est"
check korva convert HOUSE.EST -o "" -- "HOUSE.EST MASONRY.DBE jobs old.est"
check korva autocost HOUSE.EST --min-words "" -- ""
check korva convert "" -- "HOUSE.EST MASONRY.DBE jobs old.est"
check korva check "" -- "HOUSE.EST MASONRY.DBE SAMPLES.LIS jobs old.est"
check korva report HOUSE.EST --password-file n -- "notes.txt"
check korva report HOUSE.EST --utf8 "" -- "HOUSE.EST jobs old.est"
[ "$failed" = 0 ] && echo "completion offers what each word takes"
exit "$failed"
