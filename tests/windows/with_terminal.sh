#!/usr/bin/env bash
# Runs a command with a terminal (a pseudo-terminal of `script`) as its
# standard input and its output going to files, then passes that output on
# (standard output and error apart) and ends with the command's status. Wine
# makes a program's console of the terminal on its standard input, so a
# Windows test run this way has a console of its own, while what it prints
# stays plain text.
#   with_terminal.sh command [arguments...]
set -euo pipefail
out=$(mktemp)
trap 'rm -f "$out" "$out.err" "$out.status"' EXIT
script -qec "$(printf '%q ' "$@") >'$out' 2>'$out.err'; echo \$? >'$out.status'" /dev/null \
  </dev/null >/dev/null || true
cat "$out"
cat "$out.err" >&2
exit "$(cat "$out.status" 2>/dev/null || echo 1)"
