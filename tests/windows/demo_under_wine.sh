#!/usr/bin/env bash
# vxk-demo.exe under Wine in a real terminal (a tmux pane of 80 x 25): Wine's
# console draws the program's cells into the pane and turns the keys typed
# there into key events with the PC's scan codes. Keys take the demo from
# its first screen to its end; the screens are checked on the way (text and
# colours), then the exit status (0) and the console given back: what the
# pane showed before is there again.
#   demo_under_wine.sh path/to/vxk-demo.exe      (VXK_WINE names wine64)
set -euo pipefail
# The pane's glyphs are read as UTF-8 (and the checks spell them so) whatever
# locale the caller runs in; CI starts with none.
export LC_ALL=C.UTF-8
demo=$1
wine=${VXK_WINE:-/usr/lib/wine/wine64}
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
work=$(mktemp -d)
socket="vxk-wine-$$"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "demo under Wine: $*" >&2
  echo "the screen:" >&2
  screen >&2 || true
  exit 1
}

screen() { tmux -L "$socket" capture-pane -p; }
shows() { screen | grep -qF -- "$1"; }
row_shows() { screen | sed -n "$1p" | grep -qF -- "$2"; }
shows_alone() { shows "$1" && ! shows "$2"; }

# Waits for a screen that passes a check (a command and its arguments); a
# hurried wait keeps pressing Space, which ends each timed pause of the
# screen recall at once.
wait_until() {
  local hurry=
  [ "$1" = --hurry ] && hurry=1 && shift
  for _ in $(seq 400); do
    "$@" && return 0
    [ -n "$hurry" ] && tmux -L "$socket" send-keys Space
    sleep 0.05
  done
  fail "the screen that passes \"$*\" never came"
}

wait_for() {
  local text=$1 hurry=${2:-}
  for _ in $(seq 400); do
    shows "$text" && return 0
    [ -n "$hurry" ] && tmux -L "$socket" send-keys Space
    sleep 0.05
  done
  fail "the screen showing \"$text\" never came"
}

# Sends keys until the screen changes: a wait throws away the keys typed
# before it began, and one that has just drawn its screen may still be
# throwing them away.
answer() {
  local before
  before=$(screen)
  for _ in 1 2 3 4 5; do
    tmux -L "$socket" send-keys "$@"
    for _ in $(seq 10); do
      [ "$(screen)" != "$before" ] && return 0
      sleep 0.05
    done
  done
  fail "the screen stayed after the keys $*"
}

# The console shows a line first, which must be there again after. Wine's
# console knows only what was written through it (not what the shell wrote
# to the terminal before), so its own command interpreter writes the line
# and then starts the demo, passing its exit status on.
tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 \
  "WINEDEBUG=-all '$wine' cmd /c 'echo before the demo& Z:$demo'; echo \$? > '$work/status'; exec cat"

wait_for "Shall we begin?"
# The title window's frame, yellow on brown (attribute 6Eh), and the welcome
# text, yellow on black, as Wine's console hands the sixteen colours on.
coloured=$(tmux -L "$socket" capture-pane -p -e)
grep -qF $'\e[93m\e[43m\u2588' <<<"$coloured" || fail "the title window's frame is not yellow on brown"
grep -qF $'\e[93mThis program is set up' <<<"$coloured" || fail "the welcome text is not yellow"
answer Space
wait_for "Do  you"
answer n
wait_until row_shows 16 "Press any key"
answer Space
wait_until shows_alone "Shall we begin?" "Do  you"
answer Space
wait_for "First you will see the various windowing"
answer Space
wait_for "frame styles."
answer Space
wait_for "Each window screen was saved with PutScrn()."
answer Space
wait_for "Now  we will add a .33 second delay  and" hurry
answer Space
wait_for "*  Next  *" hurry
answer Space
wait_for "**  Window Shadow Styles  **"
answer Space
wait_for "So far this demonstration"
answer Space
wait_for "Next  is a demonstration of a mouse and key"
answer Space
wait_for "Vexkit Menu"
answer Up Enter
wait_for "Next will be a demonstration of  the  various"
answer Space
wait_for "Sorry, but a mouse driver is not detected"
answer Space
wait_for "The following routines are used in the mouse"
answer Space
wait_for "This concludes the short demonstration"
answer Space

for _ in $(seq 400); do
  [ -s "$work/status" ] && break
  sleep 0.05
done
[ -s "$work/status" ] || fail "the demo did not end"
[ "$(cat "$work/status")" = 0 ] || fail "the demo ended with status $(cat "$work/status")"
shows "before the demo" || fail "the console's own screen is not back"
shows "This concludes" && fail "the demo's screen stayed after it ended"
echo "vxk-demo.exe ran from start to end under Wine"
