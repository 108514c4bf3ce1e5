#!/usr/bin/env bash
# The commands of the built program on copies of the delivered sample files, as the README
# shows them: no terminal is taken, the exit statuses and the files written are checked.
set -euo pipefail
bin="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$(dirname "$bin")"/data/* "$work"
cd "$work"
export KORVA_HOME="$work/home"

fail() {
  echo "batch e2e: $*" >&2
  exit 1
}
expect_status() {
  local want="$1"
  shift
  local got=0
  "$@" >"$work/out" 2>"$work/err" </dev/null || got=$?
  [ "$got" = "$want" ] || fail "'$*' ended $got, not $want: $(cat "$work/err")"
}

expect_status 0 "$bin" --version
grep -q '^korva ' out || fail "no version"

cp HOUSEEXT.EST ORIGINAL.EST
expect_status 0 "$bin" autocost HOUSEEXT.EST --list SAMPLES.LIS -o PRICED.EST
grep -q 'Valid Data Bases Used : 6' out || fail "no statistics: $(cat out)"
cmp -s HOUSEEXT.EST ORIGINAL.EST || fail "the input estimate changed"
[ -s PRICED.EST ] || fail "no priced estimate"

expect_status 0 "$bin" report PRICED.EST --layout summary --no-date -o SUMMARY.DOC
grep -q 'Job Ref' SUMMARY.DOC || fail "no summary report"
expect_status 0 "$bin" report PRICED.EST --no-date
grep -q 'Quote Total' out || fail "no quote total on standard output"
quote=$(grep -a 'Quote Total' out | awk '{print $1}')
expect_status 0 "$bin" export PRICED.EST -o PRICED.CSV
total=$(tail -n 1 PRICED.CSV | cut -d, -f2)
[ "$(printf '%.0f' "$total")" = "$quote" ] || fail "export total $total, report $quote"

expect_status 0 "$bin" schedule PRICED.EST --csv -o radorer.csv
[ -s radorer.csv ] || fail "no schedule export"
expect_status 0 "$bin" check PRICED.EST SAMPLES.LIS MASONRY.DBE
[ "$(wc -l <out)" = 3 ] || fail "check: $(cat out)"

# An output that is the command's input is refused, and the input kept.
cp PRICED.EST KEPT.EST
expect_status 2 "$bin" report PRICED.EST -o PRICED.EST
cmp -s PRICED.EST KEPT.EST || fail "a report over its own input changed it"
# Standard output by a device name, into a log opened for appending: the log grows.
echo "first line" >LOG
"$bin" report PRICED.EST --no-date -o /dev/stdout >>LOG 2>"$work/err" || fail "report to /dev/stdout"
[ "$(head -n 1 LOG)" = "first line" ] || fail "the log was replaced"
grep -q 'Quote Total' LOG || fail "the report did not go into the log"
# Help that nothing takes is a failure, as any output is.
expect_status 1 sh -c '"$1" --help >/dev/full' sh "$bin"
# A list travels with its databases: run from another folder, its names are found beside it.
mkdir elsewhere
(cd elsewhere && expect_status 0 "$bin" autocost ../HOUSEEXT.EST --list ../SAMPLES.LIS -o PRICED.EST)
cmp -s elsewhere/PRICED.EST PRICED.EST || fail "the list's databases were not found beside it"

# Many saves of one file at the same moment: every one succeeds, and the file is whole.
expect_status 0 "$bin" convert HOUSEEXT.EST -o ONE.EST
pids=()
for _ in $(seq 160); do
  "$bin" convert HOUSEEXT.EST -o MANY.EST 2>>"$work/many.err" </dev/null &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=$((failed + 1)); done
[ "$failed" = 0 ] || fail "$failed of 160 conversions failed: $(sort -u "$work/many.err")"
cmp -s MANY.EST ONE.EST || fail "the file saved at the same moment is not whole"
if ls -A | grep -q korva-tmp; then fail "temporary files were left: $(ls -A)"; fi

# Errors: one line on standard error, nothing written.
expect_status 2 "$bin" report
expect_status 1 "$bin" report NONE.EST -o NONE.DOC
[ "$(wc -l <err)" = 1 ] || fail "not one line: $(cat err)"
[ ! -e NONE.DOC ] || fail "a failed report wrote its file"
printf 'garbage' >BAD.EST
expect_status 1 "$bin" check BAD.EST
echo "batch e2e: passed"
