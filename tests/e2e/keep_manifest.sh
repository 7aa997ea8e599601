# Sourced by the tests that install from the build tree. Every install, and
# cpack's too, rewrites build/install_manifest.txt, the list of installed
# files that the README's uninstall command reads; a test must leave the list
# of the user's own install as it found it. One lock keeps tests that run side
# by side from saving each other's lists.
# keeping_manifest BUILD_DIR COMMAND...: runs the command, then puts the list back.
keeping_manifest() {
  local build=$1
  shift
  (
    flock 9
    manifest=$build/install_manifest.txt
    saved=$build/.install_manifest.saved
    rm -f "$saved"
    [[ -e $manifest ]] && cp -p "$manifest" "$saved"
    "$@"
    status=$?
    if [[ -e $saved ]]; then mv "$saved" "$manifest"; else rm -f "$manifest"; fi
    exit $status
  ) 9>"$build/.install_manifest.lock"
}

# manifest_sum BUILD_DIR: a checksum of the list, read under the same lock, so
# that another test's install in progress is never what is read.
manifest_sum() {
  (
    flock 9
    cat "$1/install_manifest.txt" 2>/dev/null | md5sum
  ) 9>"$1/.install_manifest.lock"
}
