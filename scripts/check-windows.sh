#!/usr/bin/env bash
# The toolkit and the demonstration on Windows, checked from here: the
# optimised cross build with MinGW-w64 (preset mingw), every headless test
# suite and vxk-demo.exe from start to end in a terminal under Wine (ctest),
# then the zip (cpack) a Windows user unpacks, and the examples built
# against the unpacked zip alone through find_package(vxk), as a MinGW user
# builds them, the file picker's self-check run under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build/mingw
work=$(mktemp -d)
# One Wine server for the whole check: left to itself it exits a few seconds
# after its last program, and a test starting just then lost its connection
# ("wine client error: recvmsg: Connection reset by peer"). Its helper
# processes (services, devices, explorer) live as long as it does, so they
# are started here, away from the pipes ctest reads a test's output from.
export WINEPREFIX=$build/wine-prefix
stop_wine() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap stop_wine EXIT
fail() {
  echo "check-windows: $*" >&2
  exit 1
}

echo "== mingw =="
cmake --preset mingw >/dev/null
cmake --build --preset mingw
mkdir -p "$WINEPREFIX"
/usr/lib/wine/wineserver -p
WINEDEBUG=-all /usr/lib/wine/wine64 cmd /c exit </dev/null >/dev/null 2>&1 || true
ctest --preset mingw -j "$(nproc)"

echo "-- the zip"
(cd "$build" && cpack -G ZIP >/dev/null)
zip=$(ls "$build"/vexkit-*-windows-x86_64.zip)
cmake -E chdir "$work" cmake -E tar xf "$zip"
prefix=$(ls -d "$work"/vexkit-*)
for file in bin/vxk-demo.exe lib/libvxk.a include/vxk/vxk.h include/vxk/run.h \
  lib/cmake/vxk/vxkConfig.cmake lib/cmake/vxk/vxkTargets.cmake lib/pkgconfig/vxk.pc; do
  [ -e "$prefix/$file" ] || fail "the zip lacks $file"
done
# Nothing but the system's own DLLs: the program runs on its own.
dlls=$(x86_64-w64-mingw32-objdump -p "$prefix/bin/vxk-demo.exe" | sed -n 's/^\tDLL Name: //p' | tr 'A-Z' 'a-z' |
  { grep -Ev '^(kernel32|msvcrt|user32|advapi32|ws2_32|api-ms-win-.*)\.dll$' || true; })
[ -z "$dlls" ] || fail "vxk-demo.exe needs DLLs beyond the system's: $dlls"

echo "-- examples through find_package(vxk), from the zip"
cmake -S examples -B "$work/examples" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-x86_64.cmake" \
  -Dvxk_DIR="$prefix/lib/cmake/vxk" >/dev/null
cmake --build "$work/examples" >/dev/null
WINEPREFIX=$build/wine-prefix WINEDEBUG=-all /usr/lib/wine/wine64 \
  "$work/examples/vxk-file-picker.exe" --self-check
echo "check-windows: the Windows build, its tests under Wine and its zip are sound"
