#!/usr/bin/env bash
# No program of ours looks for shared libraries in the working directory: an
# empty or relative entry in its RPATH or RUNPATH would make the loader take a
# library planted wherever the program is started from.
# Usage: library_search_path_check.sh PROGRAM...
set -uo pipefail
failed=0
for program in "$@"; do
  paths=$(readelf -d "$program" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
  if [[ -z $paths ]]; then
    echo "ok: $program has no library search path"
    continue
  fi
  bad=$(tr ':' '\n' <<<"$paths" | grep -v -e '^/' -e '^\$ORIGIN' | wc -l)
  if ((bad > 0)); then
    echo "FAILED: $program searches $bad empty or relative folders: '$paths'"
    failed=1
  else
    echo "ok: $program searches only '$paths'"
  fi
done
exit $failed
