#!/usr/bin/env bash
# Builds the optimised demo and runs it in this terminal. Extra arguments go to vxk-demo.
# Installs only what building it needs (a compiler, CMake, Ninja, pkg-config).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build
cmake --preset demo >/dev/null
cmake --build --preset demo --target vxk-demo
exec ./build/demo/src/demo/vxk-demo "$@"
