#!/usr/bin/env bash
# Builds the static site: the demonstration as a web page, and the toolkit's
# examples/hello beside it (hello/), compiled to WebAssembly with Debian's
# emscripten, in build/web/site; with a directory argument, copies the site
# there as well. Nothing in it is fetched from elsewhere; serve the folder
# with any static web server:
#   python3 -m http.server -d build/web/site 8000   # then open http://localhost:8000/
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh web
# Debian's emscripten runs its JavaScript tools with this machine's Node.js,
# which must find Debian's acorn module (the presets set it for CMake's runs).
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web --target vxk-demo vxk-hello
site=build/web/site
if (($#)); then
  mkdir -p "$1"
  cp -r "$site"/. "$1"/
  site=$1
fi

echo "The site, in $site:"
(cd "$site" && find . -type f -printf '%s\t%p\n' | sort -k2)
bytes() { find "$@" -maxdepth 1 -type f -printf '%s\n' | awk '{ s += $1 } END { print s }'; }
echo "the demonstration's page in all: $(bytes "$site") bytes" \
     "($(cat "$site"/vxk-demo.wasm "$site"/vxk-demo.js "$site"/vxk-page.js "$site"/index.html \
         "$site"/default8x16.psf | gzip -9 | wc -c) bytes compressed, licences aside)"
