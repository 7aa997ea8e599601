# Sourced by the end-to-end tests that count what passed and what failed.
# check DESCRIPTION COMMAND...: runs the command, counts it and says how it
# went; with quiet_checks set, the command's own output is not shown.
passed=0
failed=0
check() {
  local what=$1
  shift
  if [[ -n ${quiet_checks:-} ]]; then
    "$@" >/dev/null 2>&1
  else
    "$@"
  fi
  if (($? == 0)); then
    passed=$((passed + 1))
    echo "ok: $what"
  else
    failed=$((failed + 1))
    echo "FAILED: $what"
  fi
}
