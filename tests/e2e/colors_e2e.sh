#!/usr/bin/env bash
# Settings > Gradient > Colors... and Settings > Presets in a private X server,
# used as a person would with xdotool: the first colour picked from the screen
# with Qt's "Pick Screen Color", off a window of a known colour; then the
# gradient kept as a preset, which hueloom-html finds in the same file.
# Usage: colors_e2e.sh BUILD_DIR
set -uo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb=
app=
known=

cleanup() {
  [[ -n $app ]] && kill "$app" 2>/dev/null
  [[ -n $known ]] && kill "$known" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$here/checks.sh"
source "$here/x_windows.sh"
source "$here/main_window.sh"
source "$here/../../scripts/x_server.sh"
# Settings and presets of its own: the user's are neither read nor changed.
private_desktop "$work" || { echo "FAILED: a private X server starts"; exit 1; }

# eventually COMMAND...: waits until the command succeeds; what the program
# does after a window closes (a file written, say) may come well after it
# under load. Gives up after a minute, long past any wait that should pass.
eventually() {
  local deadline=$((SECONDS + 60))
  until "$@" 2>/dev/null; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

color_at() { # x y of the screen: "RRGGBB"
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p'
}

# A window of one known colour in the screen's lower right corner, clear of
# Hueloom's windows, which open centred.
known_color=1E90A0
convert -size 160x160 "xc:#$known_color" "$work/known.png"
display -title "Known color" -geometry +1100+840 "$work/known.png" &
known=$!
window "Known color" >/dev/null || { echo "FAILED: the window of a known colour opens"; exit 1; }
for _ in $(seq 100); do
  [[ $(color_at 1180 920) == "$known_color" ]] && break
  sleep 0.05
done
check "the screen shows the known colour at 1180,920" test "$(color_at 1180 920)" = "$known_color"

"$build/app/hueloom" &
app=$!
window "HTML view" >/dev/null || { echo "FAILED: the first view opens"; exit 1; }
close_view
main=$(window "Hueloom ver 4.0") || { echo "FAILED: the main window shows"; exit 1; }
find_client_area

shows_color() { # window colour: some pixel of the window has the colour
  import -window "$1" -depth 8 ppm:- 2>/dev/null | /usr/bin/python3 -c '
import re, sys
data = sys.stdin.buffer.read()
header = re.match(rb"P6\s+(?:#.*\s+)*(\d+)\s+(\d+)\s+(\d+)\s", data)
pixels = data[header.end():] if header else b""
wanted = bytes.fromhex(sys.argv[1])
sys.exit(0 if any(pixels[i:i + 3] == wanted for i in range(0, len(pixels) - 2, 3)) else 1)
' "$2"
}
lacks_color() { ! shows_color "$@"; }

# Settings > Gradient > Colors..., then Choose... for the first colour.
settings_command g o
colors=$(window "Colors") || { echo "FAILED: Colors... opens"; exit 1; }
xdotool windowfocus --sync "$colors" key alt+o
picker=$(window "Color 1")
check "Choose... opens Qt's colour dialog" test -n "$picker"
check "the colour dialog does not show the known colour before the pick" \
  lacks_color "$picker" "$known_color"
# While it picks, the dialog shows the colour under the pointer; once it
# does, a click takes that colour.
xdotool windowfocus --sync "$picker" key alt+p
xdotool mousemove 1180 920
for _ in $(seq 100); do
  shows_color "$picker" "$known_color" && break
  xdotool mousemove 1181 920 mousemove 1180 920
  sleep 0.05
done
check "Pick Screen Color follows the pointer onto the known colour" \
  shows_color "$picker" "$known_color"
xdotool click 1
xdotool windowfocus --sync "$picker" key Return
check "Enter closes the colour dialog" gone "Color 1"
xdotool windowfocus --sync "$colors" key Escape
check "Escape closes Colors" gone "Colors"

# Start copies what hueloom-html gives with the picked colour as the first.
banner=$'\n\n\n\n\n\n         The Hueloom program ver 4.0'
click_client 55 304
window "HTML view" >/dev/null
xclip -o -selection clipboard >"$work/copied" 2>/dev/null
printf '%s' "$banner" | "$build/cli/hueloom-html" --first "$known_color" >"$work/expected"
check "Start copies the gradient from the picked colour" cmp -s "$work/copied" "$work/expected"
close_view

# Settings > Presets > Save as Preset..., a typed name and Enter.
settings_command p s
namer=$(window "Save as Preset")
check "Save as Preset... asks for a name" test -n "$namer"
xdotool windowfocus --sync "$namer" type --delay 50 "Picked"
xdotool windowfocus --sync "$namer" key Return
check "Enter closes Save as Preset" gone "Save as Preset"
presets=$XDG_CONFIG_HOME/Hueloom/presets
check "the presets file beside the settings holds the preset" \
  eventually grep -qx "stops = $known_color, 0000FF" "$presets"
printf '%s' "$banner" | "$build/cli/hueloom-html" --preset picked >"$work/preset"
check "hueloom-html --preset gives what the window copied" cmp -s "$work/copied" "$work/preset"

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
