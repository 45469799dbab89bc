#!/usr/bin/env bash
# Checks the toolkit the way a user of it meets it: installs a release build
# into a fresh temporary prefix, then builds the examples against that
# prefix alone, through find_package(vxk) and through pkg-config, runs them
# (the file picker's headless self-check; the README's hello program on a
# real terminal in tmux; tests/installed/run_inside_run.cpp, whose call of
# RunOnTerminal inside its own program must be refused with the terminal
# left as it was), and makes the Debian package and checks its files.
# The build directory is kept between runs (VXK_INSTALL_BUILD to move it).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${VXK_INSTALL_BUILD:-$root/build/install-check}
work=$(mktemp -d)
socket="vxk-check-install-$$"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
prefix=$work/prefix
fail() {
  echo "check-install: $*" >&2
  exit 1
}

echo "-- build and install into a fresh prefix"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVXK_BUILD_TESTS=OFF \
  -DVXK_BUILD_DEVTOOLS=OFF -DVXK_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$build" >/dev/null
cmake --install "$build" --prefix "$prefix" >/dev/null

# What an installed copy holds, and what it must not.
libdir=$(cd "$prefix" && dirname "$(find . -name libvxk.a)")
for file in bin/vxk-demo include/vxk/vxk.h include/vxk/run.h "$libdir/libvxk.a" \
  "$libdir/pkgconfig/vxk.pc" "$libdir/cmake/vxk/vxkConfig.cmake" \
  "$libdir/cmake/vxk/vxkConfigVersion.cmake" "$libdir/cmake/vxk/vxkTargets.cmake" \
  share/man/man1/vxk-demo.1; do
  [ -e "$prefix/$file" ] || fail "the install lacks $file"
done
expected='^\./(bin/vxk-demo|include/vxk/[a-z_]+\.h|share/man/man1/vxk-demo\.1|'"${libdir#./}"'/(libvxk\.a|pkgconfig/vxk\.pc|cmake/vxk/vxk[A-Za-z-]*\.cmake))$'
strays=$(cd "$prefix" && find . -type f | { grep -Ev "$expected" || true; })
[ -z "$strays" ] || fail "the install holds files it should not: $strays"
if nm -C "$prefix/$libdir/libvxk.a" | grep -Eq ' [TW] vxk::(demo|menu)::'; then
  fail "libvxk.a holds code of the demonstration"
fi
# Each public header stands on its own: it compiles with only the prefix's
# include directory, so none of them reaches for an internal header.
for header in "$prefix"/include/vxk/*.h; do
  echo "#include <vxk/$(basename "$header")>" |
    c++ -std=c++20 -Wall -Wextra -Werror -fsyntax-only -I"$prefix/include" -x c++ - ||
    fail "$(basename "$header") does not compile on its own"
done

echo "-- examples through find_package(vxk)"
cmake -S examples -B "$work/by-cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/by-cmake" >/dev/null
"$work/by-cmake/vxk-file-picker" --self-check
"$work/by-cmake/vxk-file-picker" --help | grep -q "Usage: vxk-file-picker" ||
  fail "vxk-file-picker --help shows no usage"

echo "-- examples through pkg-config"
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
[ "$(pkg-config --modversion vxk)" = "$(sed -n 's/^project(vexkit VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ] ||
  fail "vxk.pc gives another version than the project's"
mkdir -p "$work/by-pkg-config"
# shellcheck disable=SC2046 # the flags are meant to split
c++ -std=c++20 -O2 -o "$work/by-pkg-config/vxk-file-picker" examples/file_picker.cpp \
  examples/picker.cpp examples/self_check.cpp $(pkg-config --cflags --libs vxk)
# shellcheck disable=SC2046
c++ -std=c++20 -O2 -o "$work/by-pkg-config/vxk-hello" examples/hello.cpp \
  $(pkg-config --cflags --libs vxk)
# shellcheck disable=SC2046
c++ -std=c++20 -O2 -o "$work/by-pkg-config/vxk-run-inside-run" tests/installed/run_inside_run.cpp \
  $(pkg-config --cflags --libs vxk)
"$work/by-pkg-config/vxk-file-picker" --self-check

echo "-- the hello program on a terminal"
# It must draw its window, wait for a key, give the terminal back and end
# with status 0.
tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 \
  "'$work/by-pkg-config/vxk-hello'; echo \$? >'$work/hello.status'; sleep 5"
shown=""
for _ in $(seq 100); do
  shown=$(tmux -L "$socket" capture-pane -p 2>/dev/null || true)
  grep -q "Press any key or click" <<<"$shown" && break
  sleep 0.1
done
grep -q "Press any key or click" <<<"$shown" || fail "hello did not show its text: $shown"
grep -q "Hello" <<<"$shown" || fail "hello's window has no title: $shown"
# Delay drops the keys typed before it starts waiting, and the screen may
# show before that: a key that comes too early is lost, so keep typing.
for i in $(seq 100); do
  [ -s "$work/hello.status" ] && break
  ((i % 5 == 1)) && tmux -L "$socket" send-keys x
  sleep 0.1
done
[ "$(cat "$work/hello.status" 2>/dev/null)" = 0 ] || fail "hello did not end with status 0 on a key"
grep -q "Goodbye." <<<"$(tmux -L "$socket" capture-pane -p)" || fail "hello's last words are missing"

echo "-- RunOnTerminal inside a running program, refused"
# The inner call must give 1 and say why, and the terminal's settings
# afterwards must be those from before.
tmux -L "$socket" -f /dev/null new-session -d -s nested -x 80 -y 25 \
  "stty -g >'$work/stty.before'; '$work/by-pkg-config/vxk-run-inside-run';
   echo \$? >'$work/nested.status'; stty -g >'$work/stty.after'; sleep 5"
for _ in $(seq 100); do
  shown=$(tmux -L "$socket" capture-pane -p -t nested 2>/dev/null || true)
  grep -q "The inner run gave 1" <<<"$shown" && break
  sleep 0.1
done
grep -q "The inner run gave 1" <<<"$shown" || fail "the inner run was not refused: $shown"
for i in $(seq 100); do
  [ -s "$work/nested.status" ] && break
  ((i % 5 == 1)) && tmux -L "$socket" send-keys -t nested x
  sleep 0.1
done
shown=$(tmux -L "$socket" capture-pane -p -t nested)
[ "$(cat "$work/nested.status" 2>/dev/null)" = 0 ] ||
  fail "the program around the refused run did not end with status 0: $shown"
grep -q "outer 0, inner 1, inner program not run" <<<"$shown" ||
  fail "the refused run's status is missing: $shown"
grep -q "inner: cannot start: a program is already running" <<<"$shown" ||
  fail "the refused run said nothing: $shown"
for _ in $(seq 50); do
  [ -s "$work/stty.after" ] && break
  sleep 0.1
done
[ -s "$work/stty.before" ] && cmp -s "$work/stty.before" "$work/stty.after" ||
  fail "the terminal's settings changed: $(cat "$work/stty.before") -> $(cat "$work/stty.after" 2>/dev/null)"

echo "-- the Debian package"
(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null 2>&1)
deb=$(find "$work/deb" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no .deb"
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in ./usr/bin/vxk-demo ./usr/include/vxk/vxk.h ./usr/share/man/man1/vxk-demo.1; do
  grep -qx "$file" <<<"$contents" || fail "the .deb lacks $file"
done
for pattern in '/libvxk\.a$' '/pkgconfig/vxk\.pc$' '/cmake/vxk/vxkConfig\.cmake$'; do
  grep -Eq "$pattern" <<<"$contents" || fail "the .deb lacks $pattern"
done
if grep -Eq '_tests$|vxk-measure|/tests?/' <<<"$contents"; then
  fail "the .deb holds tests or tools"
fi
# What the package unpacks to is usable as it stands.
dpkg-deb -x "$deb" "$work/unpacked"
unpacked_pc=$(dirname "$(find "$work/unpacked" -name vxk.pc)")
# shellcheck disable=SC2046
c++ -std=c++20 -O2 -o "$work/deb/vxk-file-picker" examples/file_picker.cpp examples/picker.cpp \
  examples/self_check.cpp $(PKG_CONFIG_PATH=$unpacked_pc pkg-config --cflags --libs vxk)
"$work/deb/vxk-file-picker" --self-check >/dev/null || fail "the picker built on the .deb fails"
echo "check-install: all good ($(basename "$deb"))"
