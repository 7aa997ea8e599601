#!/usr/bin/env bash
# Settings > Style in a private X server, used as a person would with
# xdotool: each style turned on and off through the real menus, in an HTML
# format and in a game-chat dialect, and the clipboard read with xclip after
# each Start; a new run comes back with the styles it was left with.
# Usage: styles_e2e.sh BUILD_DIR
set -uo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb=
app=

cleanup() {
  [[ -n $app ]] && kill "$app" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$here/checks.sh"
source "$here/x_windows.sh"
source "$here/main_window.sh"
source "$here/../../scripts/x_server.sh"
private_desktop "$work" || { echo "FAILED: a private X server starts"; exit 1; }

start_run() { # the program started, its first view closed, and its main window in $main
  "$build/app/hueloom" &
  app=$!
  window "HTML view" >/dev/null && sleep 0.3 && close_view || return 1
  main=$(window "Hueloom ver 4.0") || return 1
  find_client_area
}

style() { settings_item s "$1"; } # Settings > Style > the item of that letter

copies() { # input, then hueloom-html's options: Start copies what hueloom-html gives
  local input=$1
  shift
  click_client 55 304
  window "HTML view" >/dev/null && sleep 0.2 && close_view || return 1
  printf '%s' "$input" | "$build/cli/hueloom-html" "$@" >"$work/expected"
  xclip -o -selection clipboard >"$work/actual" 2>/dev/null
  cmp -s "$work/expected" "$work/actual" && return 0
  echo "  expected: $(head -c 300 "$work/expected")"
  echo "  copied:   $(head -c 300 "$work/actual")"
  return 1
}

start_run || { echo "FAILED: the first run opens its view and main window"; exit 1; }

# Pasted, as from another program: markup characters and Cyrillic, which the
# styles must leave as they are.
text=$'Bold <b> & "quoted"\nЖирный шрифт'
paste_text() {
  printf '%s' "$text" | xclip -selection clipboard -i
  click_client 389 151
  xdotool key ctrl+a ctrl+v
  sleep 0.3
}
paste_text
check "with no style chosen, Start copies the plain HTML" copies "$text"

style b
check "Settings > Style > Bold: the copy is bold" copies "$text" --bold
style u
check "and Underline: bold and underlined" copies "$text" --bold --underline
style b
check "Bold again: underlined alone" copies "$text" --underline

# Settings > Output > Game chat > Minecraft §x: a colour code ends every style
# before it, so the styles' codes follow each colour code.
settings_item o g m
style i
style t
check "Minecraft §x, italic, underlined and struck through" \
  copies "$text" --format section --italic --underline --strike
codes=$(xclip -o -selection clipboard | grep -o '§x\(§[0-9A-F]\)\{6\}' | wc -l)
styled=$(xclip -o -selection clipboard | grep -o '§x\(§[0-9A-F]\)\{6\}§o§n§m' | wc -l)
check "every one of the $codes colour codes is followed by §o§n§m" \
  test "$codes" -gt 0 -a "$codes" = "$styled"

# A new run starts with the styles and the format chosen last: its first
# Start copies the banner so.
kill "$app" && wait "$app" 2>/dev/null
app=
banner=$'\n\n\n\n\n\n         The Hueloom program ver 4.0'
"$build/app/hueloom" &
app=$!
window "HTML view" >/dev/null && sleep 0.3
xclip -o -selection clipboard >"$work/actual" 2>/dev/null
printf '%s' "$banner" | "$build/cli/hueloom-html" --format section --italic --underline --strike \
  >"$work/expected"
check "a new run copies the banner with the remembered styles" cmp -s "$work/expected" "$work/actual"
close_view
main=$(window "Hueloom ver 4.0")
paste_text
style i
style u
style t
check "every style off again: the plain § codes" copies "$text" --format section

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
