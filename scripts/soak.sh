#!/usr/bin/env bash
# Soaks vxk-demo on pseudo-terminals (devtools/soak, vxk-soak): the optimised
# build and the ASan + UBSan build side by side, each for the given seconds,
# restarted whenever it ends, under seeded random keys, pastes, mouse
# reports, stray escape sequences, resizes, stops and signals. Prints what
# each survived and its seed; fails when a run ended badly (exit status,
# terminal settings or modes not given back, a sanitizer report) or memory
# grew.
#
#   scripts/soak.sh [seconds]            (default 30)
#   VXK_SOAK_SEED=N scripts/soak.sh      replays the input of seed N
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
cmake --preset release >/dev/null
cmake --build --preset release --target vxk-soak vxk-demo
cmake --preset asan-ubsan >/dev/null
cmake --build --preset asan-ubsan --target vxk-demo

seed=()
[ -n "${VXK_SOAK_SEED:-}" ] && seed=(--seed="$VXK_SOAK_SEED")
soak=build/release/devtools/soak/vxk-soak
logs=(build/release/soak.log build/asan-ubsan/soak.log)
"$soak" --seconds="$seconds" "${seed[@]}" >"${logs[0]}" 2>&1 &
optimised=$!
"$soak" --seconds="$seconds" "${seed[@]}" --demo=build/asan-ubsan/src/demo/vxk-demo \
  >"${logs[1]}" 2>&1 &
sanitized=$!
status=0
wait "$optimised" || status=1
wait "$sanitized" || status=1
cat "${logs[@]}"
exit "$status"
