#!/usr/bin/env bash
# Installs from Debian's packages what a task needs, by group:
#   scripts/install-deps.sh build   building and running the demo and the toolkit
#   scripts/install-deps.sh test    everything the test command needs (build included)
# Quiet and quick when everything is already there.
set -euo pipefail

build_packages=(
  cmake ninja-build g++ pkg-config   # the build; pkg-config also finds libvterm and checks vxk.pc
)
test_packages=(
  libgtest-dev libgmock-dev          # the test suites
  libvterm-dev                       # an independent terminal emulator for the terminal host's tests
  tmux                               # drives the real binary in a terminal in the end-to-end tests
  clang-format                       # the formatting check of the test command
  clang-16 libclang-rt-16-dev        # libFuzzer, for the fuzzers (the toolkit's std::source_location needs clang 15 or later)
  libbenchmark-dev                   # Google Benchmark, for devtools/bench
  libncurses-dev                     # ncursesw, the baseline the renderer is measured against
  libpng-dev                         # PNG pictures of the demonstration's screens
  console-data                       # the IBM VGA 8x16 font (code page 437) the pictures are drawn with
  dpkg-dev                           # dpkg-shlibdeps, for the .deb's dependencies (cpack -G DEB)
)

packages=("${build_packages[@]}")
for group in "${@:-test}"; do
  case $group in
    build) ;;
    test) packages+=("${test_packages[@]}") ;;
    *) echo "install-deps: unknown group '$group' (build or test)" >&2; exit 2 ;;
  esac
done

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
