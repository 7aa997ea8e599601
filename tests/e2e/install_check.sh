#!/usr/bin/env bash
# Installs into a temporary prefix and checks that everything a Linux desktop
# looks for is in place and valid, and that the installed programs run.
# Usage: install_check.sh BUILD_DIR
set -uo pipefail
build=$(cd "$1" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
passed=0
failed=0
check() {
  local what=$1
  shift
  if "$@" >/dev/null 2>&1; then
    passed=$((passed + 1))
    echo "ok: $what"
  else
    failed=$((failed + 1))
    echo "FAILED: $what"
  fi
}

source "$(dirname "$0")/keep_manifest.sh"
manifest_before=$(manifest_sum "$build")
keeping_manifest "$build" cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.example.Hueloom
share=$prefix/share

check "bin/hueloom" test -x "$prefix/bin/hueloom"
check "the list of the user's own install is left as it was" \
  test "$(manifest_sum "$build")" = "$manifest_before"
check "bin/hueloom-html" test -x "$prefix/bin/hueloom-html"
check "the desktop entry is valid" desktop-file-validate "$share/applications/$id.desktop"
check "the AppStream metadata is valid" appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
check "the metadata has screenshots" grep -q "<screenshot" "$share/metainfo/$id.metainfo.xml"
check "the scalable icon" test -s "$share/icons/hicolor/scalable/apps/$id.svg"
for size in 32 48 256; do
  check "the ${size}px icon is ${size}x${size}" \
    bash -c "[[ \$(identify -format '%wx%h' '$share/icons/hicolor/${size}x${size}/apps/$id.png') == ${size}x${size} ]]"
done
for page in hueloom hueloom-html; do
  check "the manual page of $page has its title" bash -c "zcat '$share/man/man1/$page.1.gz' | grep -q '^\.TH'"
  check "the manual page of $page formats cleanly" bash -c "zcat '$share/man/man1/$page.1.gz' | groff -man -Tutf8 -ww -z 2>&1 | (! grep .)"
done
check "the English help" test -s "$share/hueloom/help/Hueloom_Eng.HLP"
check "the Russian help" test -s "$share/hueloom/help/Hueloom_Rus.HLP"
check "the installed hueloom-html runs" \
  bash -c "[[ \$(printf A | '$prefix/bin/hueloom-html') == '<font color=FF0000>A</font><BR>' ]]"
check "the installed hueloom finds its libraries" bash -c "! ldd '$prefix/bin/hueloom' | grep -q 'not found'"

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
