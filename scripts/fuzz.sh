#!/usr/bin/env bash
# Fuzzes every entry point that takes outside values with libFuzzer (ASan,
# UBSan and the library's bounds checks): the terminal input decoder, the
# renderer, the mouse driver's register interface and the toolkit's
# routines, each for a bounded time or a number of executions, starting
# from a copy of its corpus in devtools/fuzz/corpus (the repository is left
# as it was), and prints executions, executions a second, corpus sizes and
# findings. Any crash or broken check fails the script; the input that did
# it is kept under build/fuzz/artifacts, to go into
# devtools/fuzz/regressions/<target>/ once fixed.
#
#   scripts/fuzz.sh [seconds per target]      (default 25, or $VXK_FUZZ_SECONDS)
#   scripts/fuzz.sh --runs=N                  N executions per target (a campaign)
#   VXK_FUZZ_TARGETS="renderer toolkit" scripts/fuzz.sh ...   only those targets
#   VXK_FUZZ_MERGE=1 scripts/fuzz.sh          also merge what was found into devtools/fuzz/corpus
set -euo pipefail
cd "$(dirname "$0")/.."
budget=(-max_total_time="${VXK_FUZZ_SECONDS:-25}")
what="${VXK_FUZZ_SECONDS:-25} s"
case "${1:-}" in
  --runs=*) budget=(-runs="${1#--runs=}"); what="${1#--runs=} executions" ;;
  '') ;;
  *) budget=(-max_total_time="$1"); what="$1 s" ;;
esac
targets=(${VXK_FUZZ_TARGETS:-input_decoder renderer mouse_driver toolkit})
build=build/fuzz
# The toolkit's std::source_location needs clang 15 or later.
compiler=$(command -v clang++-16 || command -v clang++)

cmake -S devtools/fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target "${targets[@]/%/_fuzzer}"

status=0
for target in "${targets[@]}"; do
  work="$build/run/$target"
  artifacts="$build/artifacts/$target"
  rm -rf "$work"
  mkdir -p "$work" "$artifacts"
  cp devtools/fuzz/corpus/"$target"/* "$work"/
  before=$(find "$work" -type f | wc -l)
  log="$build/$target.log"
  echo "== $target: $what from $before seed(s) =="
  start=$(date +%s)
  if "$build/${target}_fuzzer" "${budget[@]}" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$work" >"$log" 2>&1; then
    result="ok, no finding"
  else
    result="FAILED"
    status=1
  fi
  seconds=$(($(date +%s) - start))
  after=$(find "$work" -type f | wc -l)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "$target: $result; ${runs:-?} executions in $seconds s ($((${runs:-0} / (seconds > 0 ? seconds : 1))) a second), corpus $before -> $after inputs"
  if [ "$result" = FAILED ]; then
    grep -E '^(input decoder|renderer|mouse driver|toolkit):|ERROR|SUMMARY|Test unit written' "$log" || tail -n 30 "$log"
  elif [ "${VXK_FUZZ_MERGE:-0}" = 1 ]; then
    "$build/${target}_fuzzer" -merge=1 devtools/fuzz/corpus/"$target" "$work" >>"$log" 2>&1
    echo "$target: merged into devtools/fuzz/corpus/$target ($(find devtools/fuzz/corpus/"$target" -type f | wc -l) inputs)"
  fi
done
exit "$status"
