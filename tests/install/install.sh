#!/usr/bin/env bash
# `cmake --install` into a temporary DESTDIR, then the installed program as a user meets it:
# its files in their places, --version, `check` of the installed samples, and a start from
# another folder with an empty home, which gets the samples from share/korva.
# Usage: install.sh BUILD_DIR VERSION COMMIT
source "$(dirname "$0")/../e2e/lib.sh"
build=$1
version=$2
commit=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

root="$E2E_OUT/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr/local >"$E2E_OUT/install.log" ||
  fail "install: $(cat "$E2E_OUT/install.log")"
prefix="$root/usr/local"
for file in bin/korva share/korva/HOUSEEXT.EST share/korva/SAMPLES.LIS share/korva/MASONRY.DBE \
  share/korva/korva.hlp share/man/man1/korva.1.gz share/bash-completion/completions/korva \
  share/doc/korva/README.md share/doc/korva/copyright share/doc/korva/changelog.gz; do
  [ -f "$prefix/$file" ] || fail "$file not installed"
done
[ -x "$prefix/bin/korva" ] || fail "bin/korva cannot be run"
gzip -dc "$prefix/share/man/man1/korva.1.gz" | grep -q '^\.SH "*COMMANDS' || fail "no manual page"

[ "$("$prefix/bin/korva" --version)" = "korva $version (commit $commit)" ] ||
  fail "version: $("$prefix/bin/korva" --version)"

(cd "$prefix/share/korva" && "$prefix/bin/korva" check HOUSEEXT.EST SAMPLES.LIS ./*.DBE) \
  >"$E2E_OUT/check" || fail "check of the installed samples: $(cat "$E2E_OUT/check")"
[ "$(wc -l <"$E2E_OUT/check")" = 8 ] || fail "check: $(cat "$E2E_OUT/check")"

# An install whose data folder is the user's home is refused, and the home kept as it was.
guarded="$E2E_OUT/guarded"
mkdir -p "$guarded/.local/share/korva"
echo "my own" >"$guarded/.local/share/korva/HOUSEEXT.EST"
if env -u KORVA_HOME -u XDG_DATA_HOME -u DESTDIR HOME="$guarded" \
  cmake --install "$build" --prefix "$guarded/.local" >"$E2E_OUT/guarded.log" 2>&1; then
  fail "an install over the home was not refused"
fi
grep -q "is your KORVA home" "$E2E_OUT/guarded.log" || fail "refusal: $(cat "$E2E_OUT/guarded.log")"
[ "$(cat "$guarded/.local/share/korva/HOUSEEXT.EST")" = "my own" ] || fail "the home was written"

# A new user, in a folder of their own, without KORVA_HOME.
user="$E2E_OUT/user"
mkdir -p "$user/jobs"
cmd="$(printf '%q ' env -u windir -u NO_COLOR -u KORVA_HOME -u XDG_DATA_HOME HOME="$user" \
  TERM=xterm-256color SHELL=/bin/sh "$prefix/bin/korva")"
tmux new-session -d -s "$E2E_SESSION" -x 80 -y 25 -c "$user/jobs" \
  "$cmd; echo KORVA-ENDED:\$?; sleep 30"
e2e_wait_for "Estimate"
e2e_screen | grep -q "Files Have Moved" && fail "an installed program has no former home"
e2e_exit
home="$user/.local/share/korva"
for file in HOUSEEXT.EST SAMPLES.LIS GROUNDWK.DBE korva.hlp KORVA.INI; do
  [ -f "$home/$file" ] || fail "$file not in the new home: $(ls -la "$home" 2>&1)"
done
cmp -s "$home/HOUSEEXT.EST" "$prefix/share/korva/HOUSEEXT.EST" || fail "the sample differs"
[ -z "$(ls -A "$user/jobs")" ] || fail "files in the folder it was started from: $(ls -A "$user/jobs")"
[ "$(find "$prefix/bin" -type f | wc -l)" = 1 ] || fail "files written beside the program"
echo "installed, and the installed program works from another folder"
