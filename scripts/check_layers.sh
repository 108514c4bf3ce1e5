#!/usr/bin/env bash
# Holds the folders of src/ to their layers and the build to the real include graph:
#  - a folder includes only folders of a lower layer, or, among the document folders and
#    among the forms folders, ones whose library is declared before its own;
#  - tk/terminal is included by main.cpp alone;
#  - each library links, in CMakeLists.txt, exactly the folders its files include.
# Layers, lowest first: core, platform, tk, tk/terminal, records, the document folders,
# workspace, the forms folders (*/ui), app, main.cpp.
set -euo pipefail
root="${1:-.}"
cd "$root"

rank() {
  case "$1" in
    core) echo 0 ;;
    platform) echo 1 ;;
    tk) echo 2 ;;
    tk/terminal) echo 3 ;;
    records) echo 4 ;;
    workspace) echo 6 ;;
    */ui) echo 7 ;;
    app) echo 8 ;;
    .) echo 9 ;;
    *) echo 5 ;;
  esac
}

# folder -> its declared korva_* dependencies (as folders), and the order of declaration.
declare -A deps order target
n=0
while read -r folder rest; do
  name="korva_${folder//\//_}"
  target[$name]="$folder"
  order[$folder]=$n
  n=$((n + 1))
  deps[$folder]="$rest"
done < <(tr '\n' ' ' < CMakeLists.txt | grep -o 'korva_library([^)]*)' |
         sed 's/korva_library(//; s/)$//; s/  */ /g')
main_libs=$(tr '\n' ' ' < CMakeLists.txt | grep -o 'target_link_libraries(korva PRIVATE[^)]*)' |
            sed 's/.*PRIVATE//; s/)$//')
deps[.]="$main_libs"
order[.]=$n

failures=0
fail() {
  echo "layers: $*" >&2
  failures=$((failures + 1))
}

# The folders a folder's own files include (not those of its subfolders): quoted or angled,
# from src/ or relative to the including file, whatever the spelling.
included_folders() {
  local dir="src/$1" file path resolved
  find "$dir" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) | while read -r file; do
    grep -ho '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^">]*[">]' "$file" |
      sed 's/.*[<"]\(.*\)[">]/\1/' | while read -r path; do
        resolved=""
        if [ -f "$(dirname "$file")/$path" ]; then
          resolved=$(realpath -m --relative-to=src "$(dirname "$file")/$path")
        elif [ -f "src/$path" ]; then
          resolved=$(realpath -m --relative-to=src "src/$path")
        fi
        case "$resolved" in "" | ../*) continue ;; esac
        d=$(dirname "$resolved")
        [ "$d" = "$1" ] || echo "$d"
      done
  done | sort -u
}

for folder in $(cd src && find . -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%h\n' |
                sed 's|^\./||' | sort -u); do
  if [ -z "${order[$folder]+x}" ]; then
    fail "src/$folder has no korva_library(${folder}) in CMakeLists.txt"
    continue
  fi
  declared=""
  for lib in ${deps[$folder]}; do
    [ -n "${target[$lib]+x}" ] && declared="$declared ${target[$lib]}"
  done
  used=$(included_folders "$folder")
  for d in $used; do
    if [ -z "${order[$d]+x}" ]; then
      fail "src/$folder includes $d/, which is no library"
      continue
    fi
    [ "$d" = "tk/terminal" ] && [ "$folder" != "." ] &&
      fail "src/$folder includes tk/terminal/, which only main.cpp may use"
    r=$(rank "$folder")
    rd=$(rank "$d")
    if [ "$rd" -gt "$r" ] || { [ "$rd" -eq "$r" ] && [ "${order[$d]}" -ge "${order[$folder]}" ]; }; then
      fail "src/$folder includes $d/, which lies above it"
    fi
    case " $declared " in
      *" $d "*) ;;
      *) fail "src/$folder includes $d/ but its library does not link korva_${d//\//_}" ;;
    esac
  done
  for d in $declared; do
    grep -qx -- "$d" <<< "$used" ||
      fail "the library of src/$folder links korva_${d//\//_} but includes nothing of it"
  done
done

[ "$failures" -eq 0 ] || exit 1
echo "layers: every folder includes only the folders below it that its library links"
