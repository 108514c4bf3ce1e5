#!/usr/bin/env bash
# Runs every fuzz target built in BUILD (configured with KORVA_FUZZ) for SECONDS, all at once:
# the seeds are made afresh in BUILD/seeds, the corpus each target grows is kept in
# BUILD/corpus/<target>, the kept inputs of tests/fuzz/found/<target> are read too. Prints
# each target's executions and coverage; a crash or a broken promise stops the run with the
# input that caused it.
#
#   tests/fuzz/run.sh BUILD SECONDS
set -euo pipefail
build=$(realpath "$1")
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
bin="$build/tests/fuzz"
targets=()
for source in "$here"/*_fuzz.cpp; do
  name=$(basename "$source" _fuzz.cpp)
  targets+=("$name")
done

for t in "${targets[@]}"; do
  if [ ! -x "$bin/fuzz_$t" ]; then
    echo "fuzz: $bin/fuzz_$t is missing: clang cannot link libFuzzer here" >&2
    exit 1
  fi
done
"$bin/fuzz_seeds" "$build/seeds"

declare -A pids
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/crashes/$t" "$build/logs"
  dirs=("$build/corpus/$t" "$build/seeds/$t")
  [ -d "$here/found/$t" ] && dirs+=("$here/found/$t")
  "$bin/fuzz_$t" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$t/" "${dirs[@]}" >"$build/logs/$t.log" 2>&1 &
  pids[$t]=$!
done

# The first target to fail ends the others.
failed=""
for _ in "${targets[@]}"; do
  status=0
  wait -n -p done_pid "${pids[@]}" || status=$?
  for t in "${!pids[@]}"; do
    if [ "${pids[$t]}" = "$done_pid" ]; then
      unset "pids[$t]"
      [ "$status" -eq 0 ] || failed=$t
    fi
  done
  if [ -n "$failed" ]; then
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait || true
    break
  fi
done

if [ -n "$failed" ]; then
  log="$build/logs/$failed.log"
  echo "fuzz: $failed failed (log: $log):" >&2
  grep -E 'broken promise|ERROR:|runtime error|SUMMARY:' "$log" | head -n 5 >&2 ||
    tail -n 15 "$log" >&2
  input=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
  if [ -n "$input" ]; then
    echo "fuzz: reproduce with: $bin/fuzz_$failed $input" >&2
  fi
  exit 1
fi

printf '%-14s %14s %8s %8s %10s\n' target executions cov ft exec/s
for t in "${targets[@]}"; do
  log="$build/logs/$t.log"
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$done_line")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$done_line")
  printf '%-14s %14s %8s %8s %10s\n' "$t" "${runs:-?}" "${cov:-?}" "${ft:-?}" "${speed:-?}"
done
echo "corpus: $build/corpus, logs: $build/logs"
