#!/usr/bin/env bash
# Builds the optimised demo and runs it in this terminal. Extra arguments go to vxk-demo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vxk-demo
exec ./build/release/src/demo/vxk-demo "$@"
