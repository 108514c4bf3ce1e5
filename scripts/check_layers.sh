#!/usr/bin/env bash
# Holds the folders of src/ to their layers and the build to the real include graph:
#  - a folder includes only folders of a lower layer, or, among the document folders and
#    among the windows' ui folders, ones whose library is declared before its own;
#  - a ui folder (*/ui) is included only by ui folders, app and main.cpp;
#  - tk/terminal is included by main.cpp alone;
#  - each library links, in CMakeLists.txt, exactly the folders its files include.
# Layers, lowest first: core, platform, tk, tk/terminal, itemgrid, itemgrid/ui, records, the
# document folders, workspace, the windows' ui folders, app, main.cpp. So the grid (itemgrid)
# uses only core, platform and tk; its controls (itemgrid/ui) only the grid, tk and the core
# that tk's interfaces speak in (not platform); every window's ui folder may use both.
# One awk run reads CMakeLists.txt and every file of src/: no process per file or include.
set -euo pipefail
cd "${1:-.}"

program=$(cat <<'AWK'
function rank(folder) {
  if (folder == "core") return 0
  if (folder == "platform") return 1
  if (folder == "tk") return 2
  if (folder == "tk/terminal") return 3
  if (folder == "itemgrid") return 4
  if (folder == "itemgrid/ui") return 5
  if (folder == "records") return 6
  if (folder == "workspace") return 8
  if (folder ~ /\/ui$/) return 9
  if (folder == "app") return 10
  if (folder == ".") return 11
  return 7  # a document folder
}

function fail(message) {
  print "layers: " message > "/dev/stderr"
  failures++
}

function dir_of(path) {
  return match(path, /\/[^\/]*$/) ? substr(path, 1, RSTART - 1) : "."
}

function library_of(folder,   name) {
  name = "korva_" folder
  gsub(/\//, "_", name)
  return name
}

# The path with its "." and ".." steps taken; "" when it climbs above the current directory.
function normal(path,   parts, n, i, depth, kept, out) {
  n = split(path, parts, "/")
  depth = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "" || parts[i] == ".") continue
    if (parts[i] == "..") {
      if (depth == 0) return ""
      depth--
      continue
    }
    kept[++depth] = parts[i]
  }
  out = ""
  for (i = 1; i <= depth; i++) out = out (i > 1 ? "/" : "") kept[i]
  return out
}

# The file of src/ an include names, relative to src/: beside the including file first, then
# from src/; "" for a header from elsewhere.
function resolve(file, path,   found) {
  found = normal(dir_of(file) "/" path)
  if (!(found in known)) {
    found = normal("src/" path)
    if (!(found in known)) return ""
  }
  return substr(found, 1, 4) == "src/" ? substr(found, 5) : ""
}

function read_libraries(   line, text, entry, words, n, i, folder) {
  while ((getline line < "CMakeLists.txt") > 0) {
    sub(/#.*/, "", line)
    text = text " " line
  }
  close("CMakeLists.txt")
  while (match(text, /korva_library\([^)]*\)/)) {
    entry = substr(text, RSTART + length("korva_library("), RLENGTH - length("korva_library()"))
    text = substr(text, RSTART + RLENGTH)
    n = split(entry, words)
    folder = words[1]
    target[library_of(folder)] = folder
    order[folder] = libraries++
    deps[folder] = ""
    for (i = 2; i <= n; i++) deps[folder] = deps[folder] " " words[i]
  }
  if (match(text, /target_link_libraries\(korva PRIVATE[^)]*\)/)) {
    entry = substr(text, RSTART, RLENGTH - 1)
    sub(/^[^ ]* PRIVATE/, "", entry)
    deps["."] = entry
  }
  order["."] = libraries++
}

# The folders a folder's own files include (not those of its subfolders), as used[folder, d]
# and in order in the list uses[folder]: quoted or angled, whatever the spelling.
function read_includes(file,   folder, line, path, d) {
  folder = dir_of(substr(file, 5))
  if (!(folder in seen)) {
    seen[folder] = 1
    folders[++nfolders] = folder
  }
  while ((getline line < file) > 0) {
    if (!match(line, /^[ \t]*#[ \t]*include[ \t]*[<"][^">]*[">]/)) continue
    path = substr(line, RSTART, RLENGTH)
    sub(/^[^<"]*[<"]/, "", path)
    d = resolve(file, substr(path, 1, length(path) - 1))
    if (d == "") continue
    d = dir_of(d)
    if (d == folder || (folder, d) in used) continue
    used[folder, d] = 1
    uses[folder] = uses[folder] " " d
  }
  close(file)
}

function check(folder,   declared, n, i, list, d, r, rd) {
  if (!(folder in order)) {
    fail("src/" folder " has no korva_library(" folder ") in CMakeLists.txt")
    return
  }
  n = split(deps[folder], list)
  for (i = 1; i <= n; i++)
    if (list[i] in target) declared[target[list[i]]] = 1
  n = split(uses[folder], list)
  for (i = 1; i <= n; i++) {
    d = list[i]
    if (!(d in order)) {
      fail("src/" folder " includes " d "/, which is no library")
      continue
    }
    if (d == "tk/terminal" && folder != ".")
      fail("src/" folder " includes tk/terminal/, which only main.cpp may use")
    r = rank(folder)
    rd = rank(d)
    if (rd > r || (rd == r && order[d] >= order[folder]))
      fail("src/" folder " includes " d "/, which lies above it")
    else if (d ~ /\/ui$/ && folder !~ /\/ui$/ && folder != "app" && folder != ".")
      fail("src/" folder " includes " d "/, which only ui folders, app and main.cpp may use")
    else if (folder == "itemgrid/ui" && d != "itemgrid" && d != "tk" && d != "core")
      fail("src/itemgrid/ui includes " d "/: the grid's controls use only the grid, tk and core")
    if (!(d in declared))
      fail("src/" folder " includes " d "/ but its library does not link " library_of(d))
  }
  n = split(deps[folder], list)
  for (i = 1; i <= n; i++) {
    if (list[i] in target && !((folder, target[list[i]]) in used))
      fail("the library of src/" folder " links " list[i] " but includes nothing of it")
  }
}

{ known[$0] = 1; if ($0 ~ /\.(h|cpp)$/) sources[++nsources] = $0 }

END {
  read_libraries()
  for (i = 1; i <= nsources; i++) read_includes(sources[i])
  for (i = 1; i <= nfolders; i++) check(folders[i])
  if (failures) exit 1
  print "layers: every folder includes only the folders below it that its library links"
}
AWK
)
find src -type f | LC_ALL=C sort | awk "$program"
