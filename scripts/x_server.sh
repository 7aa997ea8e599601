# Sourced by the scripts and tests that need a private X server.
# start_x_server FOLDER: starts Xvfb on a display number that Xvfb itself
# finds free (and writes into FOLDER/display), exports DISPLAY, and leaves the
# server's process id in $xvfb. A random number could belong to another server.
# -noreset: without it the server resets whenever its last client leaves, and a
# program that connects just then (after a short-lived xdotool or bus launcher)
# is refused.
start_x_server() {
  local file=$1/display
  exec 3>"$file"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  exec 3>&-
  for _ in $(seq 100); do
    [[ -s $file ]] && break
    sleep 0.05
  done
  [[ -s $file ]] || return 1
  DISPLAY=:$(cat "$file")
  export DISPLAY
}
