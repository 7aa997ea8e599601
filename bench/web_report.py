"""The web page's part of BENCHMARKS.md, from what bench/web wrote (web.txt)."""

from pathlib import Path

# What a first visit fetches, compressed, without the break dictionaries.
WEIGHT_LIMIT_KB = 400.0
FIRST_RENDER_LIMIT_MS = 300.0
# One frame.
KEYSTROKE_LIMIT_MS = 16.0
# The module's run of the 14 × 47 block, as a multiple of the native engine's.
MODULE_LIMIT = 2.0


def read(path):
    """bench/web's `name value` lines; numbers as numbers."""
    results = {}
    for line in Path(path).read_text().splitlines():
        name, _, value = line.partition(" ")
        try:
            results[name] = float(value)
        except ValueError:
            results[name] = value
    return results


def kb(size):
    return f"{size / 1000:.0f} KB"


def ratio(web, name):
    return web[name] / web["native_us"]


def goals(web):
    """Each goal as (what, measured, met)."""
    weight = web["first_visit_brotli_bytes"] / 1000
    return [
        (
            f"the page as a first visit fetches it, brotli, without the break dictionaries: at "
            f"most {WEIGHT_LIMIT_KB:g} KB",
            f"{kb(web['first_visit_brotli_bytes'])} (gzip {kb(web['first_visit_gzip_bytes'])})",
            weight <= WEIGHT_LIMIT_KB,
        ),
        (
            f"the page's first render in headless Chromium under {FIRST_RENDER_LIMIT_MS:g} ms",
            f"{web['first_render_ms']:.0f} ms",
            web["first_render_ms"] < FIRST_RENDER_LIMIT_MS,
        ),
        (
            f"a key typed into the page to its updated preview and count, 14 × 47, under "
            f"{KEYSTROKE_LIMIT_MS:g} ms",
            f"{web['keystroke_ms']:.1f} ms",
            web["keystroke_ms"] < KEYSTROKE_LIMIT_MS,
        ),
        (
            f"the module's run of the 14 × 47 block at most {MODULE_LIMIT:g}× the native engine "
            "(one timer, under Node)",
            f"{ratio(web, 'module_us'):.2f}×",
            ratio(web, "module_us") <= MODULE_LIMIT,
        ),
        (
            f"the page's engine.run of the block in Chromium at most {MODULE_LIMIT:g}× the native "
            "engine",
            f"{ratio(web, 'run_chromium_us'):.2f}×",
            ratio(web, "run_chromium_us") <= MODULE_LIMIT,
        ),
    ]


def section(web):
    dictionaries = ", ".join(
        f"{name} {size} KiB"
        for name, size in (item.split(":") for item in web["dictionaries_gzip_kib"].split(","))
    )
    return [
        "## The web page",
        "",
        "`bench/web`: the page built by `scripts/build-web`, served on 127.0.0.1 and driven in "
        "Debian's headless Chromium by puppeteer-core; the module beside the native engine in "
        "one run, through the same C++ timer (`bench/block_render`, built natively and as "
        "WebAssembly).",
        "",
        "| What | Measured |",
        "|---|---|",
        f"| A first visit, the page's own text: {web['first_visit_files']:.0f} files | brotli "
        f"{kb(web['first_visit_brotli_bytes'])}, gzip -9 {kb(web['first_visit_gzip_bytes'])} |",
        f"| Every file of the folder but the break dictionaries (the whole font too) | brotli "
        f"{kb(web['every_file_brotli_bytes'])}, gzip -9 {kb(web['every_file_gzip_bytes'])} |",
        f"| The break dictionaries, each fetched only for its script (gzip -9) | {dictionaries} |",
        f"| First render: navigation to the frame that shows the first preview, median of 7 | "
        f"{web['first_render_ms']:.0f} ms |",
        f"| A key typed at the text's start, which moves every character of the block, to the "
        f"frame with the updated preview and count, 14 × 47, median | "
        f"{web['keystroke_ms']:.1f} ms |",
        f"| hueloom-html's Run on the 14 × 47 block: native | {web['native_us']:.1f} µs |",
        f"| The same in the module under Node | {web['module_us']:.1f} µs "
        f"({ratio(web, 'module_us'):.2f}×) |",
        f"| The page's engine.run (strings in, bytes out): Node | {web['run_node_us']:.1f} µs "
        f"({ratio(web, 'run_node_us'):.2f}×) |",
        f"| The page's engine.run: Chromium | {web['run_chromium_us']:.1f} µs "
        f"({ratio(web, 'run_chromium_us'):.2f}×) |",
        f"| The page's engine.preview: Node, Chromium | {web['preview_node_us']:.0f} µs, "
        f"{web['preview_chromium_us']:.0f} µs |",
        f"| 1 MB pasted with whole text: its preview and count shown (the Worker's work, with "
        f"its progress bar) | {web['whole_shown_ms']:.0f} ms |",
        f"| Meanwhile, the longest the page waited for a frame | "
        f"{web['whole_longest_frame_ms']:.0f} ms |",
        "",
        "The font comes as the whole of DejaVu Sans Mono and a face cut from it for Western and "
        "Russian text; a first visit fetches the cut face only. The longest frame during the "
        "1 MB paste is Chromium laying out the pasted text in the text box itself.",
        "",
    ]


def shortfalls(web):
    lines = []
    if web["first_visit_brotli_bytes"] / 1000 > WEIGHT_LIMIT_KB:
        lines.append(
            f"- The page weighs {kb(web['first_visit_brotli_bytes'])} with brotli on a first "
            f"visit, over {WEIGHT_LIMIT_KB:g} KB: nearly all of it is the module, whose code is "
            "the engine's per-format walks and ICU's break iterator, and whose data is "
            "utf8proc's and ICU's property tables."
        )
    if web["first_render_ms"] >= FIRST_RENDER_LIMIT_MS:
        lines.append(
            f"- The page's first render took {web['first_render_ms']:.0f} ms: compiling the "
            "module and parsing emscripten's script, in a browser on the loaded machine."
        )
    if web["keystroke_ms"] >= KEYSTROKE_LIMIT_MS:
        lines.append(
            f"- A key typed into the page took {web['keystroke_ms']:.1f} ms to its frame; see the "
            "load average above."
        )
    why = {
        "module_us": "the same code and timer, so this is WebAssembly's own cost, in a module "
        "linked for size, on the loaded machine",
        "run_chromium_us": "engine.run also encodes the text and the arguments, copies them "
        "into the module's memory and the output out of it",
    }
    for name, what in (("module_us", "The module's run"), ("run_chromium_us", "engine.run in Chromium")):
        if ratio(web, name) > MODULE_LIMIT:
            lines.append(
                f"- {what} of the block took {ratio(web, name):.2f}× the native engine's time: "
                f"{why[name]}."
            )
    return lines
