#!/usr/bin/env bash
# Builds the Debian package as the README says and checks it as a
# distribution would: lintian finds nothing to report, not even a note, and
# the package holds what Debian expects of it.
# Usage: package_check.sh BUILD_DIR
set -uo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/checks.sh"

source "$(dirname "$0")/keep_manifest.sh"
if ! keeping_manifest "$build" cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" \
  >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAILED: cpack -G DEB"
  exit 1
fi
package=$(ls "$work"/hueloom_*_amd64.deb)
dpkg-deb --contents "$package" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
dpkg-deb --field "$package" Depends >"$work/depends"

lintian_clean() {
  lintian --display-info --fail-on error,warning,info "$package" 2>/dev/null >"$work/lintian"
  local status=$?
  sed 's/^/  /' "$work/lintian"
  [[ $status -eq 0 && ! -s $work/lintian ]]
}
check "lintian reports nothing" lintian_clean
for file in copyright changelog.gz README.md; do
  check "the doc folder holds $file" grep -qx "/usr/share/doc/hueloom/$file" "$work/files"
done
dpkg-deb --extract "$package" "$work/root"
check "the copyright file is in the Debian format and carries the MIT terms" bash -c \
  "head -1 '$work/root/usr/share/doc/hueloom/copyright' | grep -q copyright-format/1.0 &&
   grep -q '^License: Expat$' '$work/root/usr/share/doc/hueloom/copyright'"
for program in hueloom hueloom-html; do
  check "$program is stripped" bash -c "! readelf -S '$work/root/usr/bin/$program' | grep -q -e '\.symtab' -e '\.debug'"
done
check "utf8proc comes from the distribution's shared library" grep -q "libutf8proc" "$work/depends"
check "ICU, loaded when a paragraph needs it, comes from the distribution" grep -q "libicu[0-9]" "$work/depends"

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
