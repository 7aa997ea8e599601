# Sourced by the end-to-end tests that use Hueloom's main window, with
# x_windows.sh and scripts/x_server.sh: $main is the window's id, $client_y
# the height of the menu bar above its client area, $app the program's
# process id.

# private_desktop FOLDER: a private X server (see scripts/x_server.sh) for
# the program, with a runtime folder and settings of its own in FOLDER: the
# user's are neither read nor changed.
private_desktop() {
  start_x_server "$1" || return 1
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR=$1/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export XDG_CONFIG_HOME=$1/config
  unset QT_SCALE_FACTOR
}

# find_client_area: $client_y from the main window's geometry. Below the
# client area, 328 pixels high, is the 20 pixels of the status line.
find_client_area() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  client_y=$((HEIGHT - 328 - 20))
}

# close_view: Enter on the view's OK; a Return that comes before the view
# takes the focus is lost, so it tries again.
close_view() {
  local view
  for _ in 1 2 3; do
    view=$(window "HTML view") || return 1
    xdotool windowfocus --sync "$view" key Return
    gone "HTML view" && return 0
  done
  return 1
}

# click_client X Y: a click at client coordinates of the main window.
click_client() {
  xdotool mousemove --window "$main" "$1" $(($2 + client_y)) click 1
}

# popups_closed: returns once the main window is all that shows.
popups_closed() {
  for _ in $(seq 100); do
    (($(visible_windows) == 1)) && return 0
    sleep 0.05
  done
  return 1
}

# settings_command LETTER...: once the main window is all that shows,
# Settings opened with a click, then each letter once its pop-up shows; the
# last letter chooses the item.
settings_command() {
  local before
  popups_closed || return 1
  before=$(visible_windows)
  xdotool mousemove --window "$main" 75 9 click 1
  more_windows_than "$before" || return 1
  while (($# > 1)); do
    before=$(visible_windows)
    xdotool key "$1"
    more_windows_than "$before" || return 1
    shift
  done
  xdotool key "$1"
}

# settings_item LETTER...: settings_command for an item that opens no window,
# returning once the menus have closed.
settings_item() { settings_command "$@" && popups_closed; }
