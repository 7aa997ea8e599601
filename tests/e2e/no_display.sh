#!/usr/bin/env bash
# Hueloom started where there is no display to open a window on: it says so
# and ends with status 1, not with SIGABRT.
# Usage: no_display.sh PROGRAM
set -uo pipefail
err=$(mktemp)
trap 'rm -f "$err"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp}" \
  "$1" 2>"$err" </dev/null
status=$?
if [[ $status -ne 1 ]]; then
  echo "FAILED: exit status $status, expected 1"
  cat "$err"
  exit 1
fi
if ! grep -q '^hueloom: cannot open a window: no display could be reached' "$err"; then
  echo "FAILED: no clear message"
  cat "$err"
  exit 1
fi
echo "ok: no display gives a message and status 1"
