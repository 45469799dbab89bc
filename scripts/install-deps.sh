#!/usr/bin/env bash
# Installs what building, running and testing Vexkit needs, from Debian's packages.
# Quiet and quick when everything is already there.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config   # the build
  dpkg-dev                           # dpkg-shlibdeps, for the .deb's dependencies (cpack -G DEB)
  libgtest-dev libgmock-dev          # the test suites
  libvterm-dev                       # an independent terminal emulator for the backend's tests
  tmux                               # drives the real binary in a terminal in the end-to-end test
  clang-format                       # the formatting check of the test command
  clang libclang-rt-14-dev           # libFuzzer, for the input decoder's and renderer's fuzzers
  libbenchmark-dev                   # Google Benchmark, for bench/
  libncurses-dev                     # ncursesw, the baseline the renderer is measured against
  libpng-dev                         # PNG pictures of the demonstration's screens
  console-data                       # the IBM VGA 8x16 font (code page 437) the pictures are drawn with
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
