#!/usr/bin/env bash
# Reads the running Hueloom's accessibility tree with a real AT-SPI client in
# a private X server, with a session bus and the accessibility bus of its own.
# Usage: accessibility_e2e.sh BUILD_DIR
set -uo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb=
bus=
atspi=
app=
failed=0

cleanup() {
  [[ -n $app ]] && kill "$app" 2>/dev/null
  [[ -n $atspi ]] && kill "$atspi" 2>/dev/null
  [[ -n $bus ]] && kill "$bus" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$here/../../scripts/x_server.sh"
source "$here/x_windows.sh"
start_x_server "$work" || { echo "FAILED: a private X server starts"; exit 1; }
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
unset QT_SCALE_FACTOR

dbus-daemon --session --nofork --print-address=4 --print-pid=5 4>"$work/bus" 5>"$work/bus.pid" &
for _ in $(seq 100); do [[ -s $work/bus ]] && break; sleep 0.05; done
bus=$(cat "$work/bus.pid" 2>/dev/null)
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
atspi=$!
sleep 1

close() { # window name, key
  local id
  for _ in 1 2 3; do
    id=$(window "$1") || return 1
    xdotool windowfocus --sync "$id" key "$2"
    gone "$1" && return 0
  done
  return 1
}
read_tree() { /usr/bin/python3 "$here/accessibility.py" "$app" "$1" || failed=$((failed + 1)); }

"$build/app/hueloom" &
app=$!
view=$(window "HTML view") || { echo "FAILED: the first view opens"; exit 1; }
sleep 0.5
read_tree view
close "HTML view" Return
main=$(window "Hueloom ver 4.0")
sleep 0.5
read_tree main

# Settings > Presets > Manage Presets...: Settings opened with the mouse, then
# each item's letter once its pop-up shows.
opening() { # command...: runs it, then waits until one more of Hueloom's windows shows
  local before
  before=$(visible_windows)
  "$@" && more_windows_than "$before"
}
opening xdotool mousemove --window "$main" 75 9 click 1 && opening xdotool key p && xdotool key m
if window "Manage Presets" >/dev/null; then
  sleep 0.5
  read_tree presets
  close "Manage Presets" Escape
else
  echo "FAILED: Manage Presets opens by its letters"
  failed=$((failed + 1))
fi

# Help > About, opened with the mouse and the keyboard.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove --window "$main" $((WIDTH - 20)) 9 click 1
sleep 0.5
xdotool key Down Down Return
window "About Hueloom" >/dev/null && sleep 0.5
read_tree about
close "About Hueloom" Escape

echo "$failed phases failed"
[[ $failed -eq 0 ]]
