#!/usr/bin/env bash
# Builds vxk-pictures and makes docs/pictures/ again: a PNG picture of each
# main scene of the demonstration, drawn in the VGA font from the headless
# walkthrough. With a directory argument, writes every point of every path
# there instead (about 120 pictures) and leaves docs/pictures/ alone.
# VXK_BUILD_DIR names another build directory than the release preset's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
if [[ -n "${VXK_BUILD_DIR:-}" ]]; then
  cmake -S . -B "$VXK_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  build=$VXK_BUILD_DIR
else
  cmake --preset release >/dev/null
  build=./build/release
fi
cmake --build "$build" --target vxk-pictures
tool=$build/devtools/pictures/vxk-pictures

if (($#)); then
  exec "$tool" "$1"
fi

# The distinct main scenes, each from the path that shows it best.
scenes=(
  without-mouse:welcome
  answer-no:question
  without-mouse:frame-styles
  without-mouse:shadow-styles
  without-mouse:summary
  without-mouse:menu
  with-mouse:menu-item-screen
  with-mouse:mouse-state-1
  with-mouse:mouse-state-2-moved
  without-mouse:mouse-apology
  with-mouse:mouse-routines
  without-mouse:closing
)
# Only the walk's own: the browser's picture beside them is made in the browser.
rm -f docs/pictures/{with-mouse,without-mouse,answer-no}-*.png
"$tool" docs/pictures "${scenes[@]}"
