#!/usr/bin/env bash
# Starts the installed Hueloom in a private X server and uses it as a person
# would: real clicks and keys through xdotool, the clipboard read with xclip
# as another program reads it, the window read from a screenshot.
# Usage: window_e2e.sh BUILD_DIR
set -uo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
xvfb=
app=

cleanup() {
  [[ -n $app ]] && kill "$app" 2>/dev/null
  [[ -n ${atspi:-} ]] && kill "$atspi" 2>/dev/null
  [[ -n ${dbus:-} ]] && kill "$dbus" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/x_windows.sh"
source "$(dirname "$0")/main_window.sh"

fail_now() {
  echo "FAILED: $1"
  echo "$passed passed, $((failed + 1)) failed"
  exit 1
}

source "$(dirname "$0")/keep_manifest.sh"
keeping_manifest "$build" cmake --install "$build" --prefix "$work/prefix" >/dev/null ||
  fail_now "install into a temporary prefix"
bin=$work/prefix/bin

source "$(dirname "$0")/../../scripts/x_server.sh"
private_desktop "$work" || fail_now "a private X server starts"

# A session bus and the accessibility bus on this display, so that the window
# can be read as a screen reader reads it.
dbus=
atspi=
eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
  { read -r address; read -r pid; echo "export DBUS_SESSION_BUS_ADDRESS=$address; dbus=$pid"; })"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
atspi=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
accessible() { /usr/bin/python3 "$(dirname "$0")/atspi_query.py" "$@"; }

clipboard() { xclip -o -selection clipboard 2>/dev/null; }

text_of() { sed -e 's/<font color=[0-9A-F]*>//g' -e 's/<\/font>//g' -e 's/<BR>/|/g'; }

same_as_cli() { # input args...: the clipboard holds what hueloom-html gives for input
  local input=$1
  shift
  printf '%s' "$input" | "$bin/hueloom-html" "$@" >"$work/expected"
  clipboard >"$work/actual"
  cmp -s "$work/expected" "$work/actual" && return 0
  echo "  expected text: $(text_of <"$work/expected")"
  echo "  clipboard text: $(text_of <"$work/actual")"
  return 1
}

# Client coordinates of the main window: its menu bar sits above them.
main=
client_y=0

start_and_close_view() {
  click_client 55 304
  window "HTML view" >/dev/null && sleep 0.2 && close_view
}

icon_sizes() { # window id: the sizes of the icons it gives the window manager, sorted
  xprop -len 16000000 -id "$1" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n' |
    awk 'skip > 0 { skip--; next } w == "" { w = $1; next } { print w "x" $1; skip = w * $1; w = "" }' |
    sort -n | tr '\n' ' '
}

popup_after_click() { # x y in the window; returns once the pop-up it opens shows
  local before
  before=$(visible_windows)
  xdotool mousemove --window "$main" "$1" "$2" click 1
  more_windows_than "$before"
}

open_menu() { popup_after_click "$1" 9; } # x of the menu's title in the bar


pixel() { # x y of the client area in the latest screenshot: "r,g,b"
  convert "$work/shot.png" -format '%[fx:int(255*p{'$(($1 + origin_x))','$(($2 + origin_y))'}.r)],%[fx:int(255*p{'$(($1 + origin_x))','$(($2 + origin_y))'}.g)],%[fx:int(255*p{'$(($1 + origin_x))','$(($2 + origin_y))'}.b)]' info:
}

ended_with_status() { # expected: Hueloom ends by itself with that exit status
  local status=124
  for _ in $(seq 100); do
    if ! kill -0 "$app" 2>/dev/null; then
      wait "$app"
      status=$?
      app=
      break
    fi
    sleep 0.05
  done
  [[ $status -eq $1 ]]
}

banner=$'\n\n\n\n\n\n         The Hueloom program ver 4.0'

"$bin/hueloom" &
app=$!

window "HTML view" >/dev/null || fail_now "the first Start opens the view by itself"
sleep 0.3
check "the banner's HTML is on the clipboard after start-up" same_as_cli "$banner"
view=$(window "HTML view")
main=$(window "Hueloom ver 4.0") || fail_now "the main window is shown"

centre_of() { # window id: "x y" of its frame's centre
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$((X + WIDTH / 2)) $((Y + HEIGHT / 2))"
}
near() { # "x y" "x y": within a pixel of each other
  local a=($1) b=($2)
  ((${a[0]} - ${b[0]} <= 1 && ${b[0]} - ${a[0]} <= 1 && ${a[1]} - ${b[1]} <= 1 && ${b[1]} - ${a[1]} <= 1)) && return 0
  echo "  centre $1, expected $2"
  return 1
}
check "the main window is centred on the screen" near "$(centre_of "$main")" "640 512"
check "the view is centred over the main window" near "$(centre_of "$view")" "$(centre_of "$main")"
# A window of fixed size tells the window manager so, which then offers no
# maximise button: its least and largest sizes are its size.
fixed_size() { # window id
  local hints min max
  hints=$(xprop -id "$1" WM_NORMAL_HINTS)
  min=$(sed -n 's/.*program specified minimum size: //p' <<<"$hints")
  max=$(sed -n 's/.*program specified maximum size: //p' <<<"$hints")
  [[ -n $min && $min == "$max" ]] || {
    echo "  $hints"
    return 1
  }
  # Nor does it ask for one: no maximise function (0x10) or button (0x40) in
  # its Motif hints, which every common window manager reads.
  local motif
  motif=$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.* = //p' | tr -d ' ')
  IFS=, read -r _ functions decorations _ <<<"$motif"
  [[ -n $functions ]] && ((!(functions & 0x10) && !(decorations & 0x40))) && return 0
  echo "  _MOTIF_WM_HINTS: $motif"
  return 1
}
check "the main window is of fixed size" fixed_size "$main"
check "the view is of fixed size" fixed_size "$view"

# The copied HTML is offered only as UTF-8 text: Latin-1 STRING and TEXT
# cannot carry Cyrillic and would hand out '?'.
check "the clipboard offers UTF8_STRING" bash -c 'xclip -o -selection clipboard -t TARGETS | grep -qx UTF8_STRING'
check "the clipboard offers no STRING or TEXT" bash -c '! xclip -o -selection clipboard -t TARGETS | grep -qxE "STRING|TEXT"'

check "the view closes with Enter on OK" close_view
find_client_area
origin_x=$X
origin_y=$((Y + client_y))

# Docks on dense screens take the largest icon: every installed size is there.
sizes=$(icon_sizes "$main")
check "the main window carries its icon in every installed size (got: $sizes)" \
  test "$sizes" = "32x32 48x48 256x256 "

# Typed ASCII and pasted Cyrillic, replacing the banner. xdotool gives each
# letter that the key map lacks a spare key only while it types it, and on a
# loaded machine the program reads the key before the new map: such letters
# come from the clipboard, as they would from another program.
click_client 389 151
xdotool key ctrl+a
xdotool type --delay 20 "Hello <b>&"
xdotool key Return
printf 'Привет, мир' | xclip -selection clipboard -i
xdotool key ctrl+v
start_and_close_view
check "typed ASCII and pasted Cyrillic give hueloom-html's HTML" same_as_cli $'Hello <b>&\nПривет, мир'

# Texts pasted into the box from the clipboard, as another program puts them
# there: the clipboard after Start holds what hueloom-html gives for the same
# bytes. Each text is a file, so that it can hold a NUL.
paste_gives_cli_html() { # file
  local input=$1
  xclip -selection clipboard -i <"$input"
  click_client 389 151
  xdotool key ctrl+a ctrl+v
  sleep 0.3
  start_and_close_view
  "$bin/hueloom-html" <"$input" >"$work/expected" 2>/dev/null
  clipboard >"$work/actual"
  cmp -s "$work/expected" "$work/actual" && return 0
  echo "  expected text: $(text_of <"$work/expected")"
  echo "  clipboard text: $(text_of <"$work/actual")"
  return 1
}

pasted() { # name, then printf's format and arguments for the text
  local name=$1
  shift
  # shellcheck disable=SC2059
  printf "$@" >"$work/$name"
  check "pasted $name gives hueloom-html's HTML" paste_gives_cli_html "$work/$name"
}

pasted "a long line" 'abcde abcde abcde abcde abcde abcde abcde abcde abcde abcde'
pasted "a long word" '%s' "ab $(printf 'x%.0s' {1..100}) cd"
pasted "blanks at a break" '%s' "$(printf 'a%.0s' {1..45})      bbb ccc"
pasted "cyrillic" '%s' "$(printf 'Съешь же ещё этих мягких булок. %.0s' {1..5})"
pasted "combining marks" '%s' "$(printf 'e\xcc\x81a\xcc\x88\xcc\xa3o %.0s' {1..30})"
pasted "wide characters" '%s' "$(printf '中文字符，日本語の文。%.0s' {1..8})"
pasted "a NUL" 'a\0b %s' "$(printf 'c%.0s' {1..50})"
pasted "a byte-order mark" '\xef\xbb\xbfHello, world'
pasted "open bidi controls" '\xe2\x80\xaeabc\n\xe2\x81\xa7def\xe2\x80\xab ghi\njkl'
pasted "many lines" '%s' "$(for i in {1..30}; do printf 'line %s of many\n' "$i"; done)"
# Files > Paste Colored Text (Ctrl+Shift+V) reads what another program put
# on the clipboard into the box and the ends of the gradient: a browser's
# formatted flavour, with the colours it computed.
printf '<span style="color: rgb(0, 128, 0)">Hi</span> <span style="color: rgb(18, 52, 86)">there</span>' |
  xclip -selection clipboard -t text/html -i
click_client 389 151
xdotool key ctrl+shift+v
sleep 0.3
start_and_close_view
check "Paste Colored Text reads a formatted flavour into the box and the colours" \
  same_as_cli 'Hi there' --first 008000 --last 123456
# The typed text back in the default colours, for the checks that follow, as
# BBCode of a forum: its first character red, its last blue.
printf '[color=#FF0000]Hello <b>&\nПривет, ми[/color][color=#0000FF]р[/color]' |
  xclip -selection clipboard -i
click_client 389 151
xdotool key ctrl+shift+v
sleep 0.3
start_and_close_view
check "Paste Colored Text reads BBCode text into the box and the colours" \
  same_as_cli $'Hello <b>&\nПривет, мир'

# A colour typed into the first hex field, lower case.
click_client 63 44
xdotool key ctrl+a
xdotool type --delay 20 "00ff00"
start_and_close_view
check "a colour typed into a hex field starts the gradient" \
  same_as_cli $'Hello <b>&\nПривет, мир' --first 00FF00
# On a diagonal from below, the first character of the last line takes it.
check "the last line starts in 00FF00" bash -c \
  '[[ $(xclip -o -selection clipboard) == *"<BR><font color=00FF00>П</font>"* ]]'

# The direction changed in the list with the keyboard: From left to right.
popup_after_click 300 $((288 + client_y))
xdotool key Down Down Return
popups_closed
start_and_close_view
check "the direction chosen in the list is used" \
  same_as_cli $'Hello <b>&\nПривет, мир' --first 00FF00 --direction left-to-right

# The ramps of the edited colour (00FF00) at their pixel coordinates.
sleep 0.3
import -window root "$work/shot.png"
check "red ramp: first column (0,255,0)" test "$(pixel 38 170)" = "0,255,0"
check "red ramp: last column (253,255,0)" test "$(pixel 175 178)" = "253,255,0"
check "green ramp: column 69 (0,127,0)" test "$(pixel 107 212)" = "0,127,0"
check "blue ramp: last column (0,255,253)" test "$(pixel 175 254)" = "0,255,253"
check "swatch: (0,255,0) inside a white outline" \
  test "$(pixel 157 137) $(pixel 166 146)" = "255,255,255 0,255,0"

# Settings > Output, after Language, Gradient and Presets, opens a pop-up of its own:
# an item there, reached by the keyboard. Arguments: how many Downs from its
# first item.
choose_output() {
  popups_closed
  open_menu 75 || return 1
  local before
  before=$(visible_windows)
  xdotool key Down Down Down Down Right
  more_windows_than "$before" || return 1
  for ((down = 0; down < $1; down++)); do xdotool key Down; done
  xdotool key Return
  popups_closed
}
# An item of Settings > Output > Game chat, the fifth item of Output.
choose_game_chat() {
  popups_closed
  open_menu 75 || return 1
  local before
  before=$(visible_windows)
  xdotool key Down Down Down Down Right
  more_windows_than "$before" || return 1
  before=$(visible_windows)
  xdotool key Down Down Down Down Right
  more_windows_than "$before" || return 1
  for ((down = 0; down < $1; down++)); do xdotool key Down; done
  xdotool key Return
  popups_closed
}
targets() { xclip -o -selection clipboard -t TARGETS 2>/dev/null; }
typed=$'Hello <b>&\nПривет, мир'

check "no settings are written before a setting changes" test ! -e "$XDG_CONFIG_HOME/Hueloom"
choose_output 2 # BBCode
start_and_close_view
check "Settings > Output > BBCode: Start copies BBCode" \
  same_as_cli "$typed" --first 00FF00 --direction left-to-right --format bbcode
check "no text/html flavour unless asked for" bash -c '! xclip -o -selection clipboard -t TARGETS | grep -qx text/html'
choose_game_chat 0 # Minecraft §x
start_and_close_view
check "Settings > Output > Minecraft §x: Start copies the § codes" \
  same_as_cli "$typed" --first 00FF00 --direction left-to-right --format section
choose_game_chat 3 # MiniMessage gradient
start_and_close_view
check "Settings > Output > MiniMessage gradient: Start copies one gradient a line" \
  same_as_cli "$typed" --first 00FF00 --direction left-to-right --format minimessage-gradient

choose_output 1 # HTML span
choose_output 5 # Copy as formatted text too: the Down keys pass over the separator
start_and_close_view
check "HTML span with the formatted flavour: the plain text is the span HTML" \
  same_as_cli "$typed" --first 00FF00 --direction left-to-right --format span
check "the formatted copy offers the same plain targets, UTF-8 alone" \
  bash -c 'xclip -o -selection clipboard -t TARGETS | grep -qx UTF8_STRING &&
    xclip -o -selection clipboard -t TARGETS | grep -qxF "text/plain;charset=utf-8" &&
    ! xclip -o -selection clipboard -t TARGETS | grep -qxE "STRING|TEXT"'
printf '%s' "$typed" | "$bin/hueloom-html" --first 00FF00 --direction left-to-right --format span \
  >"$work/span"
{
  printf '<meta charset="utf-8"><div style="background:#FFCC00;font-family:monospace;white-space:pre-wrap">'
  cat "$work/span"
  printf '</div>'
} >"$work/expected.html"
xclip -o -selection clipboard -t text/html >"$work/actual.html" 2>/dev/null
check "the text/html flavour holds the same HTML over the background, UTF-8 named" cmp -s "$work/expected.html" "$work/actual.html"

choose_output 6 # Copy a picture too
start_and_close_view
check "Copy a picture too: the plain text is still the span HTML" \
  same_as_cli "$typed" --first 00FF00 --direction left-to-right --format span
check "Copy a picture too offers image/png beside text/html" \
  bash -c 'xclip -o -selection clipboard -t TARGETS | grep -qx image/png &&
    xclip -o -selection clipboard -t TARGETS | grep -qx text/html'
xclip -o -selection clipboard -t image/png >"$work/copied.png" 2>/dev/null
printf '%s' "$typed" | "$bin/hueloom" --picture "$work/drawn.png" --first 00FF00 \
  --direction left-to-right 2>/dev/null
check "the copied picture decodes to what hueloom --picture draws of the text" \
  test "$(compare -metric AE "$work/copied.png" "$work/drawn.png" null: 2>&1)" = 0
choose_output 6 # and off again

# Save As with Ctrl+S through the real file dialog.
xdotool windowfocus --sync "$main" key ctrl+s
saver=$(window "Save As")
check "Ctrl+S opens the Save As dialog" test -n "$saver"
sleep 0.3
xdotool windowfocus --sync "$saver" key ctrl+a
xdotool type --delay 20 "$work/saved.html"
xdotool key Return
gone "Save As"
printf '%s' "$typed" | "$bin/hueloom-html" --first 00FF00 --direction left-to-right --format span \
  --page >"$work/expected-page.html"
# Hueloom writes the file once its dialog has closed.
for _ in $(seq 100); do [[ -s $work/saved.html ]] && break; sleep 0.05; done
check "Save As wrote the page of --page over the window's background" \
  cmp -s "$work/expected-page.html" "$work/saved.html"

choose_output 5 # the formatted flavour off again
start_and_close_view
check "the text/html flavour goes with its item" bash -c '! xclip -o -selection clipboard -t TARGETS | grep -qx text/html'
choose_output 0 # back to HTML font

# Settings > Gradient > Color space > OKLab, the fourth space; each pop-up
# must show before the next key goes to it.
open_menu 75
before=$(visible_windows)
xdotool key Down Down Right
more_windows_than "$before"
before=$(visible_windows)
xdotool key Right
more_windows_than "$before"
xdotool key Down Down Down Return
popups_closed
start_and_close_view
check "Settings > Gradient > Color space > OKLab colours the next Start" \
  same_as_cli $'Hello <b>&\nПривет, мир' --first 00FF00 --direction left-to-right --space oklab
choose_output 2 # BBCode, for the next run to remember

# The length of what Start copies, in the status line as a screen reader
# reads it, with the savings and the limit chosen through the menus.
status() { accessible status | head -1; }
status_like() { # a pattern the status line's text matches, soon
  local text
  for _ in $(seq 50); do
    text=$(status)
    # shellcheck disable=SC2053
    [[ $text == $1 ]] && return 0
    sleep 0.05
  done
  echo "  the status line says: $text"
  return 1
}
grouped() { python3 -c 'import sys; print(f"{int(sys.argv[1]):,}")' "$1"; }
code_points() { python3 -c 'import sys; print(len(sys.stdin.buffer.read().decode()))'; }
# What hueloom-html makes of the largest block with the window's colours and direction.
cli_largest() {
  "$bin/hueloom-html" --first 00FF00 --direction 2 --space oklab --format bbcode "$@" \
    <"$work/largest"
}
# Menu items pressed through the accessibility bus. An item that opens a
# dialog answers only once the dialog closes, so that one is not waited for.
press() { accessible press "$1"; }
choose_limit() { # keys in the dialog, which opens with the current choice focused
  accessible press "Length limit..." &
  local dialog
  dialog=$(window "Length limit") || return 1
  fixed_size "$dialog" || return 1
  xdotool windowfocus --sync "$dialog" key "$@" Return
  gone "Length limit"
}
python3 - >"$work/largest" <<'PY'
prose = "The quick brown fox jumps over the lazy dog and "
print("\n".join("".join(prose[(r * 47 + i) % len(prose)] for i in range(47)) for r in range(14)))
PY
check "the status line has a description for screen readers" \
  test "$(accessible status | tail -1)" = "Length of what Start copies"
xclip -selection clipboard -i "$work/largest"
click_client 389 151
xdotool key ctrl+a ctrl+v
check "pasting the largest block shows its length" \
  status_like "$(grouped "$(cli_largest --count)") characters"
press "Merge equal colors"
check "Merge equal colors is checked" test "$(accessible checked "Merge equal colors")" = 1
check "merging shows the merged length" \
  status_like "$(grouped "$(cli_largest --merge --count)") characters"
press "Merge equal colors"
choose_limit Down
whole=$(cli_largest --count)
check "Length limit... sets 10,000" \
  status_like "$(grouped "$whole") characters: $(grouped $((whole - 10000))) over the limit of 10,000"
press "Fit to the limit"
fitted=$(cli_largest --max-length 10000 --count)
check "Fit to the limit fits into 10,000" test "$fitted" -le 10000
check "the status line says how it fitted" \
  status_like "$(grouped "$fitted") characters, fitted: one color every [0-9]* characters"
start_and_close_view
check "the fitted Start copies what hueloom-html --max-length gives" \
  same_as_cli "$(cat "$work/largest")" --first 00FF00 --direction 2 --space oklab --format bbcode \
  --max-length 10000
check "the status line counted what was copied" test "$(clipboard | code_points)" = "$fitted"
clipboard >"$work/before"
choose_limit alt+o Tab ctrl+a 5 0 0
one_color=$(cli_largest --max-length 500 2>&1 >/dev/null | sed 's/.*takes //')
check "a limit that even one colour is over says why" \
  status_like "Does not fit into 500: even one color for the whole text takes $(grouped "$one_color") characters"
start_and_close_view
clipboard >"$work/after"
check "a Start that cannot fit leaves the clipboard as it was" cmp -s "$work/before" "$work/after"
press "Fit to the limit"
choose_limit alt+n
check "No limit takes the limit away" status_like "$(grouped "$whole") characters"
# A place counts as it does; the text is ASCII, one UTF-16 unit a character.
choose_limit alt+m
check "Minecraft chat counts in UTF-16 units" \
  status_like "$(grouped "$whole") UTF-16 units: * over the limit of 256"
choose_limit alt+n alt+i Home
check "characters again take the unit away" status_like "$(grouped "$whole") characters"

# Russian, then the exit question answered No, then Yes. Settings > Language
# opens a second pop-up, which must show before its item is chosen.
open_menu 75
before=$(visible_windows)
xdotool key Down Right
more_windows_than "$before"
xdotool key Down Return
popups_closed
open_menu 20
xdotool key Down Down Down Down Return # past Save As..., Save Picture As... and Paste Colored Text
question=$(window "Выход")
check "Files > Exit asks in Russian" test -n "$question"
xdotool windowfocus --sync "$question" key Escape
check "No closes the question" gone "Выход"
check "No leaves Hueloom running" kill -0 "$app"
popups_closed
open_menu 20
xdotool key Down Down Down Down Return
question=$(window "Выход")
xdotool windowfocus --sync "$question" key Return
check "Yes ends Hueloom with status 0" ended_with_status 0

exit_question() { # prints the caption of the question Files > Exit asks, then answers No
  local question
  main=$(window "Hueloom ver 4.0") || return 1
  open_menu 20
  xdotool key Down Down Down Down Return # past Save As..., Save Picture As... and Paste Colored Text
  for caption in "Exit" "Выход"; do
    if question=$(window "$caption"); then
      xdotool windowfocus --sync "$question" key Escape
      gone "$caption" && popups_closed && echo "$caption"
      return 0
    fi
  done
  return 1
}

start_again() {
  "$bin/hueloom" &
  app=$!
  window "HTML view" >/dev/null && sleep 0.3
}

# A new run comes back in Russian with OKLab and BBCode: its first Start
# colours the banner in OKLab with the default colours and copies it as
# BBCode, and Files > Exit asks in Russian.
start_again || fail_now "a new run opens its view"
check "the new run copies the banner in the remembered space and format" \
  same_as_cli "$banner" --space oklab --format bbcode
close_view
check "the new run speaks the remembered language" test "$(exit_question)" = "Выход"
kill "$app" && wait "$app" 2>/dev/null
app=

# A damaged settings file: the program starts, with the defaults.
head -c 4000 "$bin/hueloom" >"$XDG_CONFIG_HOME/Hueloom/Hueloom.conf"
start_again || fail_now "a run with a damaged settings file opens its view"
check "a damaged settings file gives the default space" same_as_cli "$banner"
close_view
check "a damaged settings file gives English" test "$(exit_question)" = "Exit"
kill "$app" && wait "$app" 2>/dev/null
app=

# The key that closes the view stops there: Return held down until it repeats,
# and a Return that another program sends to the view, leave Hueloom running.
[[ -n $app ]] && kill "$app" 2>/dev/null
"$bin/hueloom" &
app=$!
view=$(window "HTML view")
xdotool windowfocus --sync "$view" keydown Return sleep 1 keyup Return
gone "HTML view"
sleep 0.3
check "Return held to close the view leaves Hueloom running" kill -0 "$app"
main=$(window "Hueloom ver 4.0")
click_client 55 304
view=$(window "HTML view")
sleep 0.2
# Sent to the view's window, as a program such as xdotool sends it, whether
# or not the view has the focus; a view that ignores it is closed as usual.
xdotool key --window "$view" Return
sleep 0.5
if xdotool search --onlyvisible --name "^HTML view\$" >/dev/null 2>&1; then
  close_view
fi
sleep 0.3
check "a Return sent to the view leaves Hueloom running" kill -0 "$app"

# With Files open, the pointer swept over Help opens Help: one menu bar.
eval "$(xdotool getwindowgeometry --shell "$main")"
open_menu 20
popup_x() { # x of the open pop-up
  local id
  for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    [[ $id == "$main" ]] && continue
    (eval "$(xdotool getwindowgeometry --shell "$id")" && echo "$X")
    return
  done
}
files_x=$(popup_x)
xdotool mousemove --window "$main" $((WIDTH - 20)) 9
sleep 0.3
help_x=$(popup_x)
check "sweeping from Files to Help opens Help at the bar's right end" \
  test "${help_x:-0}" -gt $((files_x + WIDTH / 2))
xdotool key Escape
popups_closed
kill "$app"
wait "$app" 2>/dev/null
app=
gone "Hueloom ver 4.0"

# Esc and Enter on a radio button end a new run at once, also with status 0.
for key in Escape Return; do
  [[ -n $app ]] && kill "$app" 2>/dev/null
  "$bin/hueloom" &
  app=$!
  close_view
  main=$(window "Hueloom ver 4.0")
  xdotool windowfocus --sync "$main" key "$key"
  check "$key on the main window ends Hueloom with status 0" ended_with_status 0
done

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
