#!/usr/bin/env bash
# Builds and runs every test three times: in the debug build, in the optimised
# build (whose warnings at -O2 differ) and under ASan + UBSan.
# Also checks the formatting of the sources, soaks the optimised and the
# sanitizer builds of the demo under random input, stops and signals for 30 s
# (scripts/soak.sh), fuzzes the input decoder, the renderer, the mouse driver
# and the toolkit's routines for a bounded time each (scripts/fuzz.sh;
# VXK_FUZZ_SECONDS sets it), and checks the installed toolkit from a fresh
# prefix (scripts/check-install.sh). The Windows build (MinGW-w64) is built
# once, optimised, its tests run under Wine, and its zip checked
# (scripts/check-windows.sh); the browser build's demonstration is walked in
# a real browser (scripts/browser-test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
bash scripts/check-format.sh
for preset in debug release asan-ubsan; do
  echo "== $preset =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j "$(nproc)"
done
bash scripts/check-windows.sh
bash scripts/browser-test.sh
bash scripts/soak.sh 30
bash scripts/fuzz.sh
bash scripts/check-install.sh
