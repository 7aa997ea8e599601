#!/usr/bin/python3
"""Typed markup stays text, as a browser's parser reads hueloom-html's HTML.

Random text full of tags, comments and character references goes through
hueloom-html in both HTML formats, as a fragment and as a page, with every
saving and with fitting into a length. An HTML5 parser (html5lib, the tree
builder of the HTML standard) must find only the program's own elements, and
their text must be the typed text exactly; --count must be the length written.
Then headless Chromium loads pages made from scripts and handlers, which must
neither run nor become elements.

Usage: typed_markup_check.py HUELOOM_HTML
"""

import os
import random
import shutil
import subprocess
import sys
import tempfile

import html5lib

PROGRAM = sys.argv[1]

PIECES = [
    "<script>", "</script>", "<b>", "</b>", "</font>", "<font color=00FF00>", "</span>",
    "<img src=x onerror=alert(1)>", "<a href=https://evil.example>", "<!--", "-->", "<![CDATA[",
    "<?x", "</", "<", ">", "&", "&lt;", "&amp;", "&#60;", "&#x3C;", "&nbsp;", "&copy", "<BR>",
    "<br/>", '"', "'", "=", "/", "a", "b", " ", "  ", "Ж", "é", "[url=x]", "§c",
]
# What the program itself writes, by format, fragment or page.
OWN_ELEMENTS = {"font": {"font", "br"}, "span": {"span", "br"}}
PAGE_ELEMENTS = {"html", "head", "meta", "title", "style", "body", "div"}
SAVINGS = [[], ["--merge"], ["--merge", "--plain-blanks"], ["--merge", "--keep-spaces"],
           ["--plain-blanks", "--keep-spaces"], ["--merge", "--plain-blanks", "--keep-spaces"]]

failures = []


def fail(what):
    failures.append(what)
    print("FAILED: " + what)


def random_text(rng):
    """One to four lines that the window's box holds unwrapped."""
    lines = []
    for _ in range(rng.randint(1, 4)):
        line = ""
        while True:
            piece = rng.choice(PIECES)
            if len(line) + len(piece) > 40:
                break
            line += piece
        lines.append(line or "x")
    return lines


def run(arguments, text):
    return subprocess.run([PROGRAM] + arguments, input=text.encode(), capture_output=True,
                          timeout=60)


def read_html(html, page):
    """The parsed tree's element names, comments and text, <br> read as a line end."""
    if page:
        root = html5lib.parse(html, namespaceHTMLElements=False)
    else:
        root = html5lib.parseFragment(html, container="div", namespaceHTMLElements=False)
    names, comments, text = set(), [], []

    def walk(node):
        if not isinstance(node.tag, str):
            comments.append(node.text)
        else:
            names.add(node.tag)
            if node.tag == "br":
                text.append("\n")
            if node.tag not in ("title", "style", "head") and node.text:
                text.append(node.text)
            for child in node:
                walk(child)
        if node.tail:
            text.append(node.tail)

    if page:
        walk(root)
    else:
        if root.text:
            text.append(root.text)
        for child in root:
            walk(child)
    return names, comments, "".join(text).strip("\n") if page else "".join(text)


def check_parsed(rng, cases):
    for case in range(cases):
        lines = random_text(rng)
        typed = "\n".join(lines) + "\n"
        form = rng.choice(["font", "span"])
        page = rng.random() < 0.3
        arguments = ["--format", form, "--first", "336699",
                     "--last", rng.choice(["336699", "FF0000", "339966"])]
        arguments += rng.choice(SAVINGS)
        arguments += ["--page"] if page else []
        if rng.random() < 0.4:
            arguments += ["--max-length", str(rng.randint(60, 2500))]
        what = "case %d: %s on %r" % (case, " ".join(arguments), typed)
        result = run(arguments, typed)
        if result.returncode == 3 and "--max-length" in arguments:
            continue
        if result.returncode != 0:
            fail("%s: exit %d, %s" % (what, result.returncode, result.stderr.decode()))
            continue
        html = result.stdout.decode()
        count = run(arguments + ["--count"], typed)
        if count.stdout.decode().strip() != str(len(html)):
            fail("%s: --count says %s, %d written" % (what, count.stdout.decode().strip(),
                                                     len(html)))
        names, comments, text = read_html(html, page)
        allowed = OWN_ELEMENTS[form] | (PAGE_ELEMENTS if page else set())
        if not names <= allowed:
            fail("%s: elements %s from the text in %r" % (what, names - allowed, html))
        if comments:
            fail("%s: comments %r from the text in %r" % (what, comments, html))
        shown = text.replace("\u00a0", " ") if "--keep-spaces" in arguments else text
        expected = typed.rstrip("\n") if page else typed
        if shown != expected:
            fail("%s: the parser reads %r from %r" % (what, shown, html))


def chromium():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    return None


def check_in_chromium(work):
    browser = chromium()
    if not browser:
        fail("no Chromium to load the pages in")
        return
    command = [browser, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
               "--disable-background-networking", "--disable-component-update",
               "--disable-sync", "--user-data-dir=" + os.path.join(work, "profile"),
               "--virtual-time-budget=2000", "--dump-dom"]
    if os.geteuid() == 0:
        command.insert(1, "--no-sandbox")
    cases = [
        ('<script>document.title="PWNED"</script>', ["--merge", "--first", "336699",
                                                     "--last", "336699"]),
        ("<img src=x onerror=document.title=1337>", ["--max-length", "320"]),
        ("<img src=x onerror=document.title=1337>", ["--format", "span", "--merge",
                                                     "--plain-blanks"]),
        ("x<b>y&lt;", ["--merge", "--first", "000000", "--last", "000000"]),
    ]
    for number, (typed, arguments) in enumerate(cases):
        what = "%r with %s in Chromium" % (typed, " ".join(arguments))
        result = run(["--page"] + arguments, typed + "\n")
        if result.returncode != 0:
            fail("%s: exit %d" % (what, result.returncode))
            continue
        page = os.path.join(work, "page%d.html" % number)
        with open(page, "wb") as out:
            out.write(result.stdout)
        dom = subprocess.run(command + ["file://" + page], capture_output=True, timeout=120)
        names, comments, text = read_html(dom.stdout.decode(), True)
        if "<title>Hueloom</title>" not in dom.stdout.decode():
            fail("%s: the page's title changed: %r" % (what, dom.stdout.decode()))
        if not names <= OWN_ELEMENTS["font"] | OWN_ELEMENTS["span"] | PAGE_ELEMENTS:
            fail("%s: the browser made elements %s" % (what, names))
        if text != typed:
            fail("%s: the browser shows %r" % (what, text))


def main():
    rng = random.Random(26)
    check_parsed(rng, 600)
    with tempfile.TemporaryDirectory() as work:
        check_in_chromium(work)
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
