#!/usr/bin/env bash
# Builds the optimised tools and prints every performance figure: the
# micro-benchmarks, our renderer against ncursesw with the lower bound, and
# the whole program's figures. Also redraws docs/bytes-per-frame.svg.
# Nothing here passes or fails on a figure; docs/performance.md reads them.
#
#   scripts/bench.sh              build in build/release
#   VXK_BENCH_BUILD=dir scripts/bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build="${VXK_BENCH_BUILD:-build/release}"
bash scripts/install-deps.sh test
# Warnings stop the test command's builds; a measurement need not stop on one
# that only the optimiser's analysis raises.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVXK_WERROR=OFF >/dev/null
cmake --build "$build" --target vxk-demo vxk-bench vxk-compare vxk-measure vxk-render-pages \
  vxk-demo-pages

echo "== Screen routines and frame encoding (Google Benchmark) =="
"$build/devtools/bench/vxk-bench" --benchmark_min_time=0.2
echo
echo "== Our renderer against ncursesw, with the lower bound =="
"$build/devtools/bench/vxk-compare" --runs 10 --svg docs/bytes-per-frame.svg --csv "$build/frames.csv"
echo "(every frame's figures: $build/frames.csv)"
echo
echo "== The whole program =="
"$build/devtools/measure/vxk-measure" --idle-seconds 40 --keys 100 --starts 30 --walks 10
