#!/usr/bin/env bash
# Fuzzes the input decoder and the renderer with libFuzzer for a bounded time
# each, starting from a copy of the corpus in devtools/fuzz/corpus (the repository is
# left as it was), and prints the executions and corpus sizes. Any crash or
# broken check fails the script; the input that did it is kept under
# build/fuzz/artifacts, to go into devtools/fuzz/regressions/<target>/ once fixed.
#
#   scripts/fuzz.sh [seconds per target]      (default 45, or $VXK_FUZZ_SECONDS)
#   VXK_FUZZ_MERGE=1 scripts/fuzz.sh          also merge what was found into devtools/fuzz/corpus
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-${VXK_FUZZ_SECONDS:-45}}"
build=build/fuzz

cmake -S devtools/fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

status=0
for target in input_decoder renderer; do
  work="$build/run/$target"
  artifacts="$build/artifacts/$target"
  rm -rf "$work"
  mkdir -p "$work" "$artifacts"
  cp devtools/fuzz/corpus/"$target"/* "$work"/
  before=$(find "$work" -type f | wc -l)
  log="$build/$target.log"
  echo "== $target: ${seconds} s from $before seed(s) =="
  if "$build/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$work" >"$log" 2>&1; then
    result=ok
  else
    result=FAILED
    status=1
  fi
  after=$(find "$work" -type f | wc -l)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "$target: $result, ${runs:-?} executions, corpus $before -> $after inputs"
  if [ "$result" = FAILED ]; then
    grep -E '^(input decoder|renderer):|ERROR|SUMMARY|Test unit written' "$log" || tail -n 30 "$log"
  elif [ "${VXK_FUZZ_MERGE:-0}" = 1 ]; then
    "$build/${target}_fuzzer" -merge=1 devtools/fuzz/corpus/"$target" "$work" >>"$log" 2>&1
    echo "$target: merged into devtools/fuzz/corpus/$target ($(find devtools/fuzz/corpus/"$target" -type f | wc -l) inputs)"
  fi
done
exit "$status"
