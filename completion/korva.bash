# bash completion for korva(1): its commands, their options, the values an option offers and
# file names of the kind each option takes. Commands and options are read from the program's
# own help, once a shell, so that they are those of the korva that is completed.

# "NAME TAKES CHOICES" for each entry of a help section ("Options" or "Subcommands"): TAKES is
# 1 for an option that takes a value, CHOICES the values it offers, comma-separated.
_korva_help_entries() {
  local program=$1 command=$2 section=$3
  "$program" ${command:+"$command"} --help 2>/dev/null | awk -v want="$section:" '
    /^[^ ]/ { on = ($0 == want); next }
    on && /^  [^ ]/ {
      takes = ($2 ~ /^[A-Z]+/ && $2 !~ /:$/) ? 1 : 0
      choices = ""
      if (match($2, /\{[^}]*\}/)) choices = substr($2, RSTART + 1, RLENGTH - 2)
      n = split($1, names, ",")
      for (i = 1; i <= n; i++) print names[i], takes, choices
    }'
}

# The same, kept for the rest of the shell's life.
declare -gA _korva_cache
_korva_entries() {
  local key="$1|$2|$3"
  if [[ -z ${_korva_cache[$key]+set} ]]; then
    _korva_cache[$key]=$(_korva_help_entries "$@")
  fi
  printf '%s\n' "${_korva_cache[$key]}"
}

# The extensions of the files an option of a command takes ("" for the command's own file
# arguments); none for any file; NUMBER for an option that takes no file.
_korva_file_kinds() {
  case "$1 $2" in
  "report " | "schedule " | "export " | "diff ") echo EST ;;
  "export --xlsx") echo XLSX ;;
  "report --pdf") echo PDF ;;
  "autocost --report") echo CSV ;;
  "autocost " | "autocost -o" | "autocost --output") echo EST ;;
  "autocost --list") echo LIS ;;
  "autocost --dbase" | "dbase ") echo DBE ;;
  "import-csv ") echo CSV ;;
  "import-csv -o" | "import-csv --output") echo EST ;;
  "export -o" | "export --output") echo CSV ;;
  "convert " | "convert -o" | "convert --output") echo EST DBE ;;
  "autocost --section" | "autocost --min-words") echo NUMBER ;;
  "check ") echo EST DBE LIS INI ;;
  esac
}

# Directories, and the files of `cur` whose extension (in any letter case) is one of those given.
_korva_files() {
  local cur=$1 name ext
  shift
  compopt -o filenames 2>/dev/null || true
  local IFS=$'\n'
  for name in $(compgen -f -- "$cur"); do
    if [[ -d $name || $# -eq 0 ]]; then
      COMPREPLY+=("$name")
      continue
    fi
    for ext in "$@"; do
      if [[ ${name,,} == *."${ext,,}" ]]; then
        COMPREPLY+=("$name")
        break
      fi
    done
  done
}

_korva() {
  COMPREPLY=()
  local program=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]} prev="" command="" i
  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
  for ((i = 1; i < COMP_CWORD; i++)); do
    if [[ ${COMP_WORDS[i]} != -* ]]; then
      command=${COMP_WORDS[i]}
      break
    fi
  done

  if [[ -z $command ]]; then
    local names
    if [[ $cur == -* ]]; then
      names=$(_korva_entries "$program" "" Options | cut -d' ' -f1)
    else
      names=$(_korva_entries "$program" "" Subcommands | cut -d' ' -f1)
    fi
    mapfile -t COMPREPLY < <(compgen -W "$names" -- "$cur")
    return 0
  fi

  local entries name takes choices
  entries=$(_korva_entries "$program" "$command" Options)
  if [[ $prev == -* && $prev != "$command" ]]; then
    while read -r name takes choices; do
      [[ $name == "$prev" && $takes == 1 ]] || continue
      if [[ -n $choices ]]; then
        mapfile -t COMPREPLY < <(compgen -W "${choices//,/ }" -- "$cur")
      else
        local kinds
        kinds=$(_korva_file_kinds "$command" "$prev")
        # shellcheck disable=SC2086  # the kinds are words
        [[ $kinds == NUMBER ]] || _korva_files "$cur" $kinds
      fi
      return 0
    done <<<"$entries"
  fi
  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$(cut -d' ' -f1 <<<"$entries")" -- "$cur")
    return 0
  fi
  # shellcheck disable=SC2046
  _korva_files "$cur" $(_korva_file_kinds "$command" "")
}

complete -F _korva korva
