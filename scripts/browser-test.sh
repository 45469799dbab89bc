#!/usr/bin/env bash
# The browser part of the test command: builds the site (scripts/web.sh) and
# the pictures of every point of the demonstration's walk (vxk-pictures from
# the release build), installs the test's npm packages from the lockfile,
# and walks the demonstration in Debian's chromium, headless, comparing the
# canvas with the pictures and printing the page's figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
bash scripts/web.sh >/dev/null
cmake --preset release >/dev/null
cmake --build --preset release --target vxk-pictures >/dev/null
points=build/web/points
rm -rf "$points"
./build/release/devtools/pictures/vxk-pictures --script "$points/walk.json" "$points" >/dev/null
(cd tests/browser && npm ci --no-audit --no-fund --loglevel=error)
node tests/browser/browser.test.mjs build/web/site "$points"
