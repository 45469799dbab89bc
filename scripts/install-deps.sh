#!/usr/bin/env bash
# Installs from Debian's packages what a task needs, by group:
#   scripts/install-deps.sh build   building and running the demo and the toolkit
#   scripts/install-deps.sh web     building them for the browser (build included)
#   scripts/install-deps.sh windows the Windows cross build and running it here (build included)
#   scripts/install-deps.sh test    everything the test command needs (all of the above)
# Quiet and quick when everything is already there.
set -euo pipefail

build_packages=(
  cmake ninja-build g++ pkg-config   # the build; pkg-config also finds libvterm and checks vxk.pc
)
web_packages=(
  emscripten                         # C++ to WebAssembly, for the pages (Debian's runs its tools with Node.js)
  console-data                       # the IBM VGA 8x16 font (code page 437) the pages and the pictures draw with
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
  chromium                           # the real browser the browser tests drive, headless, through the DevTools protocol
  nodejs                             # runs the browser tests (puppeteer-core, installed by npm ci from the lockfile)
  dpkg-dev                           # dpkg-shlibdeps, for the .deb's dependencies (cpack -G DEB)
)
windows_packages=(
  g++-mingw-w64-x86-64               # MinGW-w64: the Windows build of the toolkit and vxk-demo.exe
  wine64                             # runs the Windows test suites and vxk-demo.exe here
  libgtest-dev libgmock-dev tmux     # GoogleTest's sources for the Windows suites; the terminal Wine draws in
)

packages=("${build_packages[@]}")
for group in "${@:-test}"; do
  case $group in
    build) ;;
    web) packages+=("${web_packages[@]}") ;;
    windows) packages+=("${windows_packages[@]}") ;;
    test) packages+=("${web_packages[@]}" "${windows_packages[@]}" "${test_packages[@]}") ;;
    *) echo "install-deps: unknown group '$group' (build, web, windows or test)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# npm comes with some builds of Node.js and as a package of its own with
# Debian's: asked for only where the command is missing.
if [[ " ${packages[*]} " == *" nodejs "* ]] && ! command -v npm >/dev/null; then
  missing+=(npm)
fi
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
