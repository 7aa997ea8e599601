# Sourced by the end-to-end tests that wait for the program's windows by name.

# window NAME: prints the id of the visible window of exactly that name. Waits
# up to 10 s: a start-up under the sanitizers on a loaded machine, with the
# accessibility bus to register on, can take most of that.
window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

# gone NAME: waits up to 5 s until no visible window has exactly that name.
gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  return 1
}

# visible_windows: how many windows of the program whose process id is $app show.
visible_windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }

# more_windows_than COUNT: waits up to 5 s until more of them show.
more_windows_than() {
  for _ in $(seq 100); do
    (($(visible_windows) > $1)) && return 0
    sleep 0.05
  done
  return 1
}
