#!/usr/bin/env bash
# hueloom-html's HTML for lines that leave bidirectional controls open, in a
# real browser: pasted into a page as markup, and as code into a text (the
# HTML has no line breaks, so the code is one paragraph). The text after it
# still runs left to right, and the pasted line itself still shows reversed.
# Usage: bidi_in_browser.sh HUELOOM_HTML
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

browser=()
for candidate in chromium chromium-browser; do
  if command -v "$candidate" >/dev/null; then
    browser=("$candidate")
    break
  fi
done
if ((${#browser[@]} == 0)); then
  echo "FAILED: no Chromium to render with"
  exit 1
fi
browser+=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
  --disable-component-update --disable-sync --user-data-dir="$work/profile")
# Chromium's sandbox refuses to run as root.
[[ $(id -u) -eq 0 ]] && browser+=(--no-sandbox)

# The page: the HTML, then "after" in the same paragraph; the HTML as code,
# then "after". The script writes in which order the first and last letters
# of each "after" and of "abc" stand.
render() { # input text, then hueloom-html's options; prints "after: ltr|rtl code: ltr|rtl abc: ltr|rtl"
  local input=$1
  shift
  printf '%s' "$input" | "$program" "$@" >"$work/html"
  {
    printf '<!DOCTYPE html><html><head><meta charset="utf-8"></head><body><p id="p">'
    cat "$work/html"
    printf '<span id="after">after</span></p><pre>'
    sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' "$work/html"
    printf '<span id="code">after</span></pre><pre id="result"></pre><script>\n'
    cat <<'SCRIPT'
function order(node, text) {
  const start = node.textContent.indexOf(text[0]);
  const end = node.textContent.indexOf(text[text.length - 1], start);
  const box = (at) => { const r = document.createRange(); r.setStart(node, at); r.setEnd(node, at + 1); return r.getBoundingClientRect().left; };
  return box(start) < box(end) ? "ltr" : "rtl";
}
// The one-letter text node of each element that holds `letter`.
function letterNode(letter) {
  const walker = document.createTreeWalker(document.getElementById("p"), NodeFilter.SHOW_TEXT);
  for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    if (n.textContent === letter) return n;
  }
  return null;
}
function left(node) { const r = document.createRange(); r.selectNodeContents(node); return r.getBoundingClientRect().left; }
function lettersOrder(text) {
  return left(letterNode(text[0])) < left(letterNode(text[text.length - 1])) ? "ltr" : "rtl";
}
document.getElementById("result").textContent =
  "after: " + order(document.getElementById("after").firstChild, "after") +
  " code: " + order(document.getElementById("code").firstChild, "after") +
  " abc: " + lettersOrder("abc");
SCRIPT
    printf '</script></body></html>\n'
  } >"$work/page.html"
  "${browser[@]}" --dump-dom "file://$work/page.html" 2>/dev/null |
    sed -n 's/.*<pre id="result">\([^<]*\)<\/pre>.*/\1/p'
}

check() { # description, input, expected result, options...
  local what=$1 input=$2 expected=$3
  shift 3
  local got
  got=$(render "$input" "$@")
  if [[ $got == "$expected" ]]; then
    passed=$((passed + 1))
    echo "ok: $what"
  else
    failed=$((failed + 1))
    echo "FAILED: $what: got '$got', expected '$expected'"
  fi
}

rlo=$'\u202E'
rli=$'\u2067'
rle=$'\u202B'
check "an open right-to-left override ends with its line" "${rlo}abc" "after: ltr code: ltr abc: rtl"
check "an open right-to-left isolate ends with its line" "${rli}${rlo}abc" "after: ltr code: ltr abc: rtl"
check "controls open on two lines" "${rle}x${rlo}abc"$'\n'"${rlo}d" "after: ltr code: ltr abc: rtl"
check "the same without limits" "${rlo}abc" "after: ltr code: ltr abc: rtl" --no-limits

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
