"""Writes BENCHMARKS.md from the raw results that bench/run collected.

Usage: report.py RESULTS_FOLDER OUTPUT_FILE
"""

import json
import re
import statistics
import sys
from pathlib import Path

import web_report

# Ours, at least this share of a profile, inclusive, gets a line and a note.
PROFILE_SHARE = 10.0

# hueloom-html, packaged and portable, at most this many times the copy-only
# program, on a block whose lines fit and on one whose paragraphs wrap.
START_UP_LIMIT = 1.2
PORTABLE_START_UP_LIMIT = 1.1
SHAPES = {"fits": "lines that fit", "wraps": "paragraphs that wrap"}
# At least this many times faster than toilet.
TOOLS_FACTOR = 2.0
# The engine's font output of the largest block, in µs.
ENGINE_LIMITS_US = {"font": 3.0, "font_cyrillic": 10.0}
WINDOW_LIMIT = 1.2
START_LIMIT_MS = 10.0
# Every format, per character, at most this many times font's time.
FORMAT_LIMIT = 1.2
FORMATS = (
    "font",
    "span",
    "bbcode",
    "codes",
    "ansi",
    "template",
    "section",
    "ampersand",
    "minimessage",
    "minimessage_gradient",
)
CHARACTERS = 14 * 47
# hueloom-html's peak memory: input + this for --no-limits on standard input,
# under this anywhere else.
HELD_INPUT_SLACK_MIB = 16
CONSTANT_MEMORY_MIB = 64
STATUS_LIMIT_US = 50.0
# A key typed into the box with its status line's update, in µs.
TYPED_KEY_LIMIT_US = 20.0
# hueloom-html --no-limits in font, MB of input a second, and its lead over toilet.
THROUGHPUT_LIMITS_MB_S = {"ascii": 150.0, "cyrillic": 80.0}
THROUGHPUT_TOOLS_FACTOR = 8.0
# hueloom-html --read auto on 10 MB of its own font output, at most this many
# times cat on the same file.
READ_LIMIT = 3.0
FIT_LIMIT_US = 1000.0
# The legibility check's share of the status line's update, at most.
LEGIBILITY_SHARE = 0.20

PLATFORMS = {"offscreen": "offscreen", "xcb": "Xvfb (xcb)"}
# The texts of the paste benchmark, by their names there.
PASTE_TEXTS = {
    "ascii_10_8MB": "10.8 MB of ASCII lines",
    "cyrillic_18MB": "18 MB of Cyrillic lines",
    "marks_10_8MB": "10.8 MB: one letter under 5.4 million combining marks, then ASCII lines",
}
THROUGHPUT_TEXTS = {"ascii": "ASCII", "cyrillic": "Cyrillic"}

# Why each of our functions that weighs 10 % or more in a profile costs what it
# does, and why that stays; the figures next to them are measured each run.
NOTES = {
    "hueloom::CMainDialog::CMainDialog(": (
        "builds the whole window, so it holds everything below it; the first "
        "text field in it starts Qt's font database, which the bare dialog pays as well"
    ),
    "hueloom::SetUpCanvasClient(": (
        "the client area: the controls (below) and the screen-sized canvas, "
        "which takes under 1 % to make and clear"
    ),
    "hueloom::BuildControls(": (
        "creates the 16 controls; that is Qt's widget construction, the same "
        "widgets the bare dialog makes, plus the font database (next line)"
    ),
    "hueloom::HexField::HexField(": (
        "the first QPlainTextEdit of the window: nearly all of it is Qt reading "
        "the font configuration and list of fonts through fontconfig, once per "
        "process, whichever widget asks first (the bare dialog's first "
        "QPlainTextEdit costs the same)"
    ),
    "hueloom::CMainDialog::OnStart(": "the whole Start: the view below and its modal loop",
    "hueloom::CViewDialog::CViewDialog(": "the view, which does all of its work while it is built",
    "hueloom::CViewDialog::OnInitDialog(": "one run: frame, generation, glyphs, clipboard, caption",
    "hueloom::CViewDialog::GenerateAndCopy(": "reads the text, runs the engine, draws the glyphs",
    "hueloom::Canvas::TextCells(": (
        "draws 658 glyph cells, each in its own colour, with one painter; what is "
        "left is Qt putting each glyph's pixels down, laying out each distinct "
        "character once and measuring it once. That is the work itself"
    ),
    "hueloom::TextAdvances::Of(": (
        "the width of each distinct character, measured once with the font's "
        "real advances as the design requires, then looked up"
    ),
    "hueloom::GenerateGradient(": (
        "the engine itself is under 1 % of a Start; the rest is the width of "
        "each glyph, asked of TextAdvances for its pen position"
    ),
}

FIXES = [
    (
        "hueloom-html loaded ICU at every start, though a line that fits never reaches it, "
        "and BreakParagraph described every character before its own 'fits on one line' "
        "exit; with the shared C++ runtime bound at once, the packaged build ran 3.2 "
        "million instructions where the copy-only program runs 0.14 million. A paragraph "
        "of at most 47 code points with no tab or U+2028 is now settled before anything "
        "else, ICU is loaded with dlopen when a paragraph first needs it, and the C++ "
        "runtime is linked in: 0.54 million. The portable build (ICU and utf8proc linked "
        "in) went from 1.23 to about 0.5 million."
    ),
    (
        "The engine wrote `font` at about 144 instructions a character: the write "
        "position was loaded again after every byte (a char stored through it may alias "
        "the writer's members), the colour table's lookup was a call, the walk's callbacks "
        "were calls, the string grew and was zero-filled 4 KiB at a time, and Cyrillic "
        "went through grapheme boundaries. The walk is now one flattened loop with the "
        "rare paths out of line, the position is a local, the output is reserved once, "
        "and a line whose characters are each one code point is stepped by lead bytes: "
        "WriteOutput/font went from about 4.8 to 2.8 µs (0.59×), Cyrillic from about "
        "149,000 to 76,000 instructions, every format 0.6–0.8×, output byte for byte the "
        "same. The output is handed on in 64 KiB chunks rather than after every line."
    ),
    (
        "The view began and ended a painter for every glyph and measured and shaped "
        "every glyph again, twice: Canvas::TextCells was 73 % of a Start and the width "
        "callback 21 %. It now draws all cells with one painter and measures and lays "
        "out each distinct character once, pixel for pixel the same: Start went from "
        "about 10 ms to about 3 ms."
    ),
    (
        "The canvas windows copied their dirty region in one call; the main window's "
        "region has holes where its opaque controls sit, and Qt copies into such a "
        "region span by span on a pool of threads, which the first paint had to start "
        "(eight threads, 55 context switches). They now copy rectangle by rectangle and "
        "start no thread."
    ),
]


def key_values(path):
    """Blocks of 'name value...' lines; a block starts again at its first name."""
    blocks = []
    for line in Path(path).read_text().splitlines():
        name, _, value = line.partition(" ")
        if not blocks or name in blocks[-1]:
            blocks.append({})
        blocks[-1][name] = value
    return blocks


class Rounds:
    """The results of one hyperfine comparison made in several rounds."""

    def __init__(self, paths):
        self.rounds = [
            {r["command"]: r for r in json.loads(Path(path).read_text())["results"]}
            for path in sorted(paths)
        ]

    def median(self, name):
        return statistics.median(one[name]["median"] for one in self.rounds)

    def ratio(self, name, base):
        """Of the medians within each round, the median over the rounds."""
        return statistics.median(
            one[name]["median"] / one[base]["median"] for one in self.rounds
        )

    def runs(self, name):
        return sum(len(one[name]["times"]) for one in self.rounds)


def benchmark_medians(path):
    """The median of each benchmark of a file, by its name without the aggregate."""
    return {
        entry["run_name"]: (entry["real_time"], entry["time_unit"])
        for entry in json.loads(Path(path).read_text())["benchmarks"]
        if entry.get("aggregate_name") == "median"
    }


def benchmark_median(path):
    for entry in json.loads(Path(path).read_text())["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            return entry["real_time"], entry["time_unit"]
    raise ValueError(f"no median in {path}")


def format_medians(path):
    """Of each format's benchmark, the median time in ns and the bytes written."""
    medians = {}
    for entry in json.loads(Path(path).read_text())["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            name = entry["run_name"].split("/")[-1]
            medians[name] = (entry["real_time"], entry["bytes_written"])
    return medians


def benchmark_medians_us(path):
    """Every benchmark's median, by name, in microseconds."""
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}
    return {
        entry["run_name"]: entry["real_time"] * scale[entry["time_unit"]]
        for entry in json.loads(Path(path).read_text())["benchmarks"]
        if entry.get("aggregate_name") == "median"
    }


def median_of(blocks, name):
    return statistics.median(float(block[name]) for block in blocks)


def duration(value, unit):
    """A Google Benchmark time, in microseconds from a thousand nanoseconds up."""
    if unit == "ns" and value >= 1000:
        return f"{value / 1000:.1f} µs"
    return f"{value:.1f} {unit}"


def ms(seconds):
    return f"{seconds * 1000:.2f} ms"


def mib(kib):
    return f"{kib / 1024:.1f} MiB"


def verdict(met):
    return "met" if met else "**missed**, see below"


class Results:
    def __init__(self, folder):
        self.folder = Path(folder)
        self.machine = key_values(self.folder / "machine.txt")[0]
        self.tools = Rounds(self.folder.glob("tools.*.json"))
        self.limit = {
            shape: Rounds(self.folder.glob(f"limit-{shape}.*.json")) for shape in SHAPES
        }
        self.loader = {
            Path(block["program"]).parent.parent.name + "/" + Path(block["program"]).name: block
            for block in key_values(self.folder / "loader.txt")
        }
        self.instructions = instruction_counts(self.folder / "instructions.txt")
        self.windows = {platform: self.window(platform) for platform in PLATFORMS}
        self.ramps = benchmark_median(self.folder / "ramps.json")
        self.engine = benchmark_median(self.folder / "engine.json")
        self.formats = format_medians(self.folder / "formats.json")
        self.terminal = Rounds(self.folder.glob("terminal.*.json"))
        self.cli_memory = cli_memory_rows(self.folder / "cli_memory.tsv")
        self.throughput = Rounds(self.folder.glob("throughput.*.json"))
        self.throughput_tools = Rounds(self.folder.glob("throughput-tools.*.json"))
        self.throughput_sizes = throughput_sizes(self.folder / "throughput.txt")
        self.reading = Rounds(self.folder.glob("read.*.json"))
        self.reading_sizes = throughput_sizes(self.folder / "read.txt")["read"]
        self.spaces = benchmark_medians(self.folder / "spaces.json")
        self.length = benchmark_medians_us(self.folder / "length_engine.json")
        self.length |= benchmark_medians_us(self.folder / "length_window.json")
        self.paste = benchmark_medians_us(self.folder / "paste_box.json")
        self.paste |= benchmark_medians_us(self.folder / "paste_xclip.json")
        self.web = web_report.read(self.folder / "web.txt")

    def window(self, platform):
        bare = key_values(self.folder / f"{platform}.bare_dialog.txt")
        main = key_values(self.folder / f"{platform}.window_probe.txt")
        starts = key_values(self.folder / f"{platform}.starts.txt")
        presses = [float(t) for block in starts for t in block["start_ms"].split()]
        width, height = (int(n) for n in starts[0]["screen"].split("x"))
        ratio = float(starts[0]["device_pixel_ratio"])
        return {
            "bare": bare,
            "main": main,
            "whole": Rounds(self.folder.glob(f"{platform}.whole.*.json")),
            "presses": presses,
            "starts": starts,
            "screen": (width, height),
            "canvas_kib": width * height * ratio * ratio * 4 / 1024,
        }

    def limit_ratio(self, build="hueloom-html", shape="fits"):
        return self.limit[shape].ratio(build, "copy-only")

    def instruction_ratio(self, shape, build, format):
        return self.instructions[shape, build, format] / self.instructions[shape, "copy-only", "-"]

    def window_ratio(self, platform):
        window = self.windows[platform]
        return median_of(window["main"], "launch_to_paint_ms") / median_of(
            window["bare"], "launch_to_paint_ms"
        )

    def start_ms(self, platform):
        return statistics.median(self.windows[platform]["presses"])

    def per_byte(self, name):
        time, written = self.formats[name]
        return time / written

    def format_ratio(self, name):
        """Time per character against font's: every format writes the same characters."""
        return self.formats[name][0] / self.formats["font"][0]

    def engine_us(self, name):
        return self.formats[name][0] / 1000

    def slowest_format(self):
        return max(FORMATS, key=self.format_ratio)

    def throughput_mb_s(self, name):
        return self.throughput_sizes[name]["bytes"] / 1e6 / self.throughput.median(name)

    def throughput_lead(self):
        return self.throughput_tools.ratio("toilet", "hueloom-html")

    def read_ratio(self):
        return self.reading.ratio("read-auto", "cat")

    def terminal_tools(self):
        return ("toilet", "lolcat")

    def ansi_lead(self, tool):
        return self.terminal.ratio(tool, "hueloom-html")


def instruction_counts(path):
    """Instructions of each whole process, by shape, build and format."""
    counts = {}
    for line in Path(path).read_text().splitlines():
        shape, build, format, count = line.split()
        counts[shape, build, format] = int(count)
    return counts


def throughput_sizes(path):
    """Of each throughput input, its bytes and hueloom-html's peak in KiB."""
    sizes = {}
    for line in Path(path).read_text().splitlines():
        name, key, value = line.split()
        sizes.setdefault(name, {})[key] = int(value)
    return sizes


def cli_memory_rows(path):
    rows = []
    for line in path.read_text().splitlines():
        shape, mode, size, kib = line.split("\t")
        rows.append({"shape": shape, "mode": mode, "bytes": int(size), "kib": int(kib)})
    return rows


def held_input_excess_mib(results):
    return max(
        row["kib"] / 1024 - row["bytes"] / 2**20
        for row in results.cli_memory
        if row["mode"] == "no-limits-stdin"
    )


def constant_peak_mib(results):
    return max(row["kib"] / 1024 for row in results.cli_memory if row["mode"] != "no-limits-stdin")


def cli_memory(results):
    lines = [
        "## hueloom-html's memory",
        "",
        "Peak resident memory (`/usr/bin/time`) against the size of the input: short lines of "
        "49 bytes and long lines of 1 MB, from a file and through a pipe on standard input. "
        "The default mode keeps only what reaches the 14 lines it uses; `--no-limits` reads a "
        "file twice and holds standard input once, as bytes. `--no-limits` holds one line "
        "at a time whole, so a single line of 100 MB from a file peaks at about 135 MB. "
        "Before the input was read in pieces, 100 MB of empty lines took 2.1 GB in the "
        "default mode and 5.2 GB with `--no-limits`.",
        "",
        "| Lines | Mode | Input | Peak |",
        "|---|---|---|---|",
    ]
    for row in results.cli_memory:
        lines.append(
            f"| {row['shape']} | {row['mode']} | {row['bytes'] / 2**20:.1f} MiB | "
            f"{mib(row['kib'])} |"
        )
    return lines + [""]


def header(results):
    m = results.machine
    return [
        "# Benchmarks",
        "",
        f"Written by `bench/run` on {m['date']}. Run it again with `bench/run`; it installs "
        "what it needs, builds in Release into `build-perf/` and rewrites this file.",
        "",
        f"Machine: {m['cpu']}, {m['cores']} cores, {m['memory']}, {m['system']}, "
        f"kernel {m['kernel']}; Qt {m['qt']}; {m['compiler']}; hyperfine {m['hyperfine']}; "
        f"node {m['node']}.",
        "",
        "Every figure is a median of repeated runs. Every comparison runs side by side in one "
        "call (a hyperfine call, or the programs launched in turn in one loop) and is given "
        "as a ratio of medians, since these machines are shared and noisy. hyperfine runs all "
        "of one command's runs before the next command's, so each hyperfine comparison is "
        "made in three rounds with the commands in a turned order, and gives the median of "
        "the rounds' ratios.",
        "",
        f"The load average when the run began: {m.get('load', 'not recorded')} (the machine "
        "has 15 cores, shared with other developers). Under a high load wall times, and "
        "even ratios of programs run one after the other, move by far more than the "
        "changes they should show; the instruction counts (callgrind) do not, and are "
        "the figures to compare between runs.",
        "",
    ]


def goals(results):
    factor = results.tools.ratio("toilet", "hueloom-html")
    lines = [
        "## Goals",
        "",
        "| Goal | Measured | |",
        "|---|---|---|",
    ]
    for build, name, limit in (
        ("hueloom-html", "hueloom-html as packaged", START_UP_LIMIT),
        ("portable", "hueloom-html's portable build", PORTABLE_START_UP_LIMIT),
    ):
        for shape, what in SHAPES.items():
            ratio = results.limit_ratio(build, shape)
            lines.append(
                f"| {name} at most {limit:g}× the copy-only program, 14 × 47, {what} | "
                f"{ratio:.2f}× | {verdict(ratio <= limit)} |"
            )
    lines.append(
        f"| hueloom-html as packaged at least {TOOLS_FACTOR:g}× faster than toilet | "
        f"{factor:.2f}× | {verdict(factor >= TOOLS_FACTOR)} |"
    )
    for name, limit in ENGINE_LIMITS_US.items():
        us = results.engine_us(name)
        text = "Cyrillic" if name.endswith("cyrillic") else "ASCII"
        lines.append(
            f"| the engine's `font` output of 14 × 47 {text} characters (WriteOutput/{name}) "
            f"at most {limit:g} µs | {us:.2f} µs | {verdict(us <= limit)} |"
        )
    slowest = results.slowest_format()
    ratio = results.format_ratio(slowest)
    lines.append(
        f"| every format at most {FORMAT_LIMIT:g}× font's time per character (slowest: "
        f"{slowest}) | {ratio:.2f}× | {verdict(ratio <= FORMAT_LIMIT)} |"
    )
    for tool in results.terminal_tools():
        lead = results.ansi_lead(tool)
        lines.append(
            f"| `hueloom-html --format ansi` ahead of {tool} for a terminal | {lead:.1f}× | "
            f"{verdict(lead > 1)} |"
        )
    for platform, name in PLATFORMS.items():
        ratio = results.window_ratio(platform)
        lines.append(
            f"| {name}: start-up to first paint at most {WINDOW_LIMIT:g}× the bare dialog | "
            f"{ratio:.2f}× | {verdict(ratio <= WINDOW_LIMIT)} |"
        )
    for platform, name in PLATFORMS.items():
        start = results.start_ms(platform)
        lines.append(
            f"| {name}: Start to the view painted, 14 × 47 characters, under "
            f"{START_LIMIT_MS:g} ms | {start:.2f} ms | {verdict(start < START_LIMIT_MS)} |"
        )
    excess = held_input_excess_mib(results)
    peak = constant_peak_mib(results)
    lines += [
        f"| hueloom-html --no-limits on standard input: peak at most the input + "
        f"{HELD_INPUT_SLACK_MIB} MiB | input + {excess:.1f} MiB | "
        f"{verdict(excess <= HELD_INPUT_SLACK_MIB)} |",
        f"| hueloom-html from a file, and in the default mode: peak under "
        f"{CONSTANT_MEMORY_MIB} MiB at any input size | {peak:.1f} MiB | "
        f"{verdict(peak < CONSTANT_MEMORY_MIB)} |",
    ]
    for name, limit in THROUGHPUT_LIMITS_MB_S.items():
        rate = results.throughput_mb_s(name)
        lines.append(
            f"| hueloom-html --no-limits, 100 MB of {THROUGHPUT_TEXTS[name]} in font: at least "
            f"{limit:g} MB/s | {rate:.0f} MB/s | {verdict(rate >= limit)} |"
        )
    lead = results.throughput_lead()
    lines.append(
        f"| the same on ASCII at least {THROUGHPUT_TOOLS_FACTOR:g}× faster than toilet | "
        f"{lead:.1f}× | {verdict(lead >= THROUGHPUT_TOOLS_FACTOR)} |"
    )
    read = results.read_ratio()
    lines.append(
        f"| hueloom-html --read auto on 10 MB of font, at most {READ_LIMIT:g}× cat | "
        f"{read:.0f}× | {verdict(read <= READ_LIMIT)} |"
    )
    status = results.length["StatusUpdate/Plain"]
    fit = results.length["FitIntoTenThousand/Ascii/0"]
    lines += [
        f"| the status line's update, 14 × 47 characters, under {STATUS_LIMIT_US:g} µs | "
        f"{status:.1f} µs | {verdict(status < STATUS_LIMIT_US)} |",
        f"| a key typed into the box with the status line's update, 14 × 47 characters, under "
        f"{TYPED_KEY_LIMIT_US:g} µs | {results.length['TypedKey']:.1f} µs | "
        f"{verdict(results.length['TypedKey'] < TYPED_KEY_LIMIT_US)} |",
        f"| fitting 14 × 47 characters into 10,000, under {FIT_LIMIT_US / 1000:g} ms | "
        f"{fit:.1f} µs | {verdict(fit < FIT_LIMIT_US)} |",
        f"| the legibility check, 14 × 47 characters, at most {LEGIBILITY_SHARE:.0%} of the "
        f"status line's update | {legibility_share(results):.0%} | "
        f"{verdict(legibility_share(results) <= LEGIBILITY_SHARE)} |",
    ]
    lines += [
        f"| {goal} | {measured} | {verdict(met)} |" for goal, measured, met in web_report.goals(results.web)
    ]
    return lines + [""]


def legibility_share(results):
    return results.length["LegibilityCheck"] / results.length["StatusUpdate/Plain"]


def throughput(results):
    lines = [
        "## hueloom-html --no-limits on 100 MB",
        "",
        "hueloom-html as packaged, `--no-limits`, the block's 47-character lines repeated to "
        "100 MB on standard input from the file, written in font (about 27 bytes a "
        "character) to /dev/null. hyperfine through a shell, in rounds.",
        "",
        "| Input | Median | Runs | Input a second | Peak |",
        "|---|---|---|---|---|",
    ]
    for name, text in THROUGHPUT_TEXTS.items():
        lines.append(
            f"| {text} | {results.throughput.median(name):.2f} s | "
            f"{results.throughput.runs(name)} | {results.throughput_mb_s(name):.0f} MB/s | "
            f"{mib(results.throughput_sizes[name]['peak_kib'])} |"
        )
    tools = results.throughput_tools
    tools_mb = results.throughput_sizes["tools"]["bytes"] / 1e6
    lines += [
        "",
        f"Beside toilet, on the first {tools_mb:.0f} MB of the ASCII text (toilet would take "
        "minutes for 100 MB), in the same rounds:",
        "",
        "| Tool | Median | Runs | Input a second | Time ÷ hueloom-html |",
        "|---|---|---|---|---|",
    ]
    for name in ("hueloom-html", "toilet"):
        lines.append(
            f"| {name} | {tools.median(name):.2f} s | {tools.runs(name)} | "
            f"{tools_mb / tools.median(name):.0f} MB/s | "
            f"{tools.ratio(name, 'hueloom-html'):.1f} |"
        )
    reading = results.reading
    read_mb = results.reading_sizes["bytes"] / 1e6
    lines += [
        "",
        f"`--read auto --format font` on {read_mb:.0f} MB of hueloom-html's own font output "
        "(the first 370 kB of the ASCII text), beside cat, on standard input, in rounds:",
        "",
        "| Command | Median | Runs | Input a second | Time ÷ cat | Peak |",
        "|---|---|---|---|---|---|",
    ]
    for name in ("read-auto", "cat"):
        peak = mib(results.reading_sizes["peak_kib"]) if name == "read-auto" else ""
        lines.append(
            f"| {name} | {ms(reading.median(name))} | {reading.runs(name)} | "
            f"{read_mb / reading.median(name):.0f} MB/s | {reading.ratio(name, 'cat'):.1f} | "
            f"{peak} |"
        )
    return lines + [""]


def length(results):
    us = results.length
    return [
        "## The length of what Start copies",
        "",
        "The largest block the window takes, 14 lines of 47 characters, one run of each "
        "benchmark after the other (`hueloom_bench` for the engine, `hueloom_length_bench` "
        "for the real main window, offscreen), medians of 15 repetitions.",
        "",
        "| What | Median | ÷ a plain Start's |",
        "|---|---|---|",
        f"| Engine: the HTML of a plain Start (TextToHtml) | {us['TextToHtml/Ascii/0']:.1f} µs "
        "| 1.00 |",
        f"| Engine: its length counted, not written (CountLength) | "
        f"{us['CountLength/Ascii/0']:.1f} µs | "
        f"{us['CountLength/Ascii/0'] / us['TextToHtml/Ascii/0']:.2f} |",
        f"| Engine: the smallest step that fits 10,000 characters (FitIntoTenThousand) | "
        f"{us['FitIntoTenThousand/Ascii/0']:.1f} µs | "
        f"{us['FitIntoTenThousand/Ascii/0'] / us['TextToHtml/Ascii/0']:.2f} |",
        f"| Engine: the longest search, a limit only one colour meets, every step tried "
        f"(FitOnlyInOneColor) | {us['FitOnlyInOneColor/Ascii/0']:.1f} µs | "
        f"{us['FitOnlyInOneColor/Ascii/0'] / us['TextToHtml/Ascii/0']:.2f} |",
        f"| Window: a plain Start's view run (PlainStart: read, generate, draw, copy) | "
        f"{us['PlainStart']:.1f} µs | 1.00 |",
        f"| Window: a Settings item chosen and the status line updated (StatusUpdate/Plain) | "
        f"{us['StatusUpdate/Plain']:.1f} µs | "
        f"{us['StatusUpdate/Plain'] / us['PlainStart']:.3f} |",
        f"| Window: the same with Fit to the limit of 10,000 (StatusUpdate/FittedInto10000) | "
        f"{us['StatusUpdate/FittedInto10000']:.1f} µs | "
        f"{us['StatusUpdate/FittedInto10000'] / us['PlainStart']:.3f} |",
        f"| Window: a key typed at the end of the box, the box's layout and the status line "
        f"updated (TypedKey) | {us['TypedKey']:.1f} µs | {us['TypedKey'] / us['PlainStart']:.3f} |",
        f"| Window: the legibility check that each update runs (LegibilityCheck) | "
        f"{us['LegibilityCheck']:.1f} µs | {us['LegibilityCheck'] / us['PlainStart']:.3f} |",
        "",
        "The status line reads the 14 displayed lines and counts the output without writing "
        "it, on every edit; with Fit to the limit it also tries each step in turn, each count "
        "stopping once it passes the limit.",
        "",
    ]


def paste(results):
    def shown(name):
        # A benchmark that could not run (no xclip, say) has no median.
        us = results.paste.get(name)
        return "not run" if us is None else f"{us / 1000:.1f} ms"

    lines = [
        "## A paste of megabytes",
        "",
        "Ctrl+A and Ctrl+V into the real main window's box (`hueloom_paste_bench`), medians "
        "of 5 repetitions. From the window's own clipboard, offscreen, the figure is the box's "
        "work alone; under Xvfb xclip holds the text as another program would, and beside it "
        "is the bare transfer, the text read off the clipboard with nothing done to it.",
        "",
        "| Text | The box alone | From xclip | The bare transfer | From xclip ÷ the transfer |",
        "|---|---|---|---|---|",
    ]
    for name, text in PASTE_TEXTS.items():
        box, xclip, transfer = (
            f"{kind}/{name}" for kind in ("InTheBox", "FromXclip", "TransferFromXclip")
        )
        both = xclip in results.paste and transfer in results.paste
        ratio = f"{results.paste[xclip] / results.paste[transfer]:.2f}" if both else "—"
        lines.append(
            f"| {text} | {shown(box)} | {shown(xclip)} | {shown(transfer)} | {ratio} |"
        )
    return lines + [""]


def tools(results):
    commands = {
        "hueloom-html": "`hueloom-html < input` (as packaged)",
        "portable": "`hueloom-html < input` (portable build)",
        "toilet": "`toilet -f term -F gay -E html3 < input`",
        "lolcat": "`lolcat -f -t < input \\| aha -n`",
        "gradient-string": "`node bench/node/gradient.mjs < input \\| aha -n` (two-colour RGB)",
        "copy-only": "`cat_baseline < input` (copies its input, nothing else)",
    }
    lines = [
        "## hueloom-html and the tools people use instead",
        "",
        "Whole process, 14 lines of 47 characters, hyperfine running each through a shell "
        "(two of the tools are pipelines; hyperfine takes the shell's own start off).",
        "",
        "| Tool | Command | Median | Runs | Time ÷ hueloom-html |",
        "|---|---|---|---|---|",
    ]
    tools = results.tools
    for name, command in commands.items():
        lines.append(
            f"| {name} | {command} | {ms(tools.median(name))} | {tools.runs(name)} | "
            f"{tools.ratio(name, 'hueloom-html'):.2f} |"
        )
    lines += [
        "",
        "The start-up limit, in calls of its own, with no shell (`hyperfine -N`), the input "
        "named as a file: the 14 × 47 block, and the same characters as seven paragraphs of "
        "two lines each, which need ICU's line rules:",
        "",
        "| Program | Block | Median | Runs | ÷ copy-only |",
        "|---|---|---|---|---|",
    ]
    for shape, what in SHAPES.items():
        limit = results.limit[shape]
        for name in ("hueloom-html", "portable", "copy-only"):
            lines.append(
                f"| {name} | {what} | {ms(limit.median(name))} | {limit.runs(name)} | "
                f"{limit.ratio(name, 'copy-only'):.2f} |"
            )
    lines += [
        "",
        "| Program | Libraries loaded | Relocations | Loader, cycles |",
        "|---|---|---|---|",
    ]
    for key, loader in results.loader.items():
        lines.append(
            f"| {key} | {loader['libraries']} | {loader['relocations']} | "
            f"{loader['loader_cycles']} |"
        )
    lines += [
        "",
        "Instructions of each whole process (`valgrind --tool=callgrind`, user space only, "
        "so the same on a busy machine as on an idle one; the kernel's work of mapping "
        "and faulting pages in is not counted), as a multiple of the copy-only program's "
        f"{results.instructions['fits', 'copy-only', '-']:,}; toilet takes "
        f"{results.instruction_ratio('fits', 'toilet', '-'):.2f}× on lines that fit:",
        "",
        "| Format | Packaged, fits | Packaged, wraps | Portable, fits | Portable, wraps |",
        "|---|---|---|---|---|",
    ]
    # Whole processes are counted in the formats bench/run times against cat; the
    # game-chat dialects only in the engine's own benchmarks.
    counted = [f for f in FORMATS if ("fits", "packaged", f) in results.instructions]
    for format in counted:
        cells = [
            f"{results.instruction_ratio(shape, build, format):.2f}×"
            for build in ("packaged", "portable")
            for shape in SHAPES
        ]
        lines.append(f"| {format} | " + " | ".join(cells) + " |")
    lines += [
        "",
        "hueloom-html gives a paragraph to ICU only when it may not fit on one line (more "
        "than 47 code points, a tab or U+2028), and the packaged build loads the shared "
        "ICU only then, with dlopen; it links the C++ runtime in, since loading and binding "
        "libstdc++ with the package's immediate binding took more than the rest of a run. "
        "A block that wraps pays for ICU: the packaged build maps libicuuc, its 30 MB of "
        "data and the shared libstdc++ that ICU needs, and opens the root locale's line "
        "rules from ICU's data (skipping ubrk_open's locale lookup, about a quarter of the "
        "opening); the portable build has ICU linked in and pays only for opening the rules.",
        "",
    ]
    return lines


def formats(results):
    lines = [
        "## The formats",
        "",
        "The largest block, 14 lines of 47 characters, already read, written in every format "
        "through the one writer (`hueloom_bench`, WriteOutput, diagonal up; the template is "
        "`[color={RRGGBB}]{c}[/color]`, BBCode spelled by hand). Every format writes the same "
        "658 characters, so they are compared per character: a goal per byte written held "
        "short formats to more than their share, since each character costs the walk, its "
        "colour's lookup and its copies whatever the format (codes writes 9 bytes a "
        "character, font 27).",
        "",
        "| Format | Bytes written | Time | Per character | ÷ font per character | Per byte |",
        "|---|---|---|---|---|---|",
    ]
    for name in FORMATS:
        time, written = results.formats[name]
        lines.append(
            f"| {name} | {written:,.0f} | {duration(time, 'ns')} | "
            f"{time / CHARACTERS:.1f} ns | {results.format_ratio(name):.2f} | "
            f"{results.per_byte(name):.2f} ns |"
        )
    time, written = results.formats["font_cyrillic"]
    lines += [
        "",
        f"font on 14 lines of 47 Cyrillic letters (WriteOutput/font_cyrillic): "
        f"{duration(time, 'ns')}, {written:,.0f} bytes.",
        "",
        "Where a character's time goes, `font`, 14 × 47, counted with callgrind on a build "
        "of the engine with line information (instructions a character, at the time of "
        "the change that made them; before it about 144 for ASCII and 226 for Cyrillic): "
        "the walk with its colour lookup, writing the element's three pieces and the "
        "check for a chunk to hand on, about 24 for ASCII; the copies of the opening and "
        "closing, about 8; finding the character about 2 (one byte per character) or 6 "
        "(one code point per character, from its lead byte; grapheme boundaries, 94 a "
        "character, only where a line holds a character of several code points); the "
        "colour, once for each of the 60 places of the gradient, 82 each (about 7 a "
        "character); and the string's one zero-filling reservation, which callgrind "
        "counts a byte at a time but which costs about a cycle per 32 bytes.",
    ]
    terminal = results.terminal
    commands = {
        "hueloom-html": "`hueloom-html --format ansi < input`",
        "toilet": "`toilet -f term -F gay < input`",
        "lolcat": "`lolcat -f < input`",
    }
    lines += [
        "",
        "For a terminal, whole process, the same input, side by side in one hyperfine call "
        "through a shell:",
        "",
        "| Tool | Command | Median | Runs | Time ÷ hueloom-html |",
        "|---|---|---|---|---|",
    ]
    for name, command in commands.items():
        lines.append(
            f"| {name} | {command} | {ms(terminal.median(name))} | {terminal.runs(name)} | "
            f"{terminal.ratio(name, 'hueloom-html'):.2f} |"
        )
    return lines + [""]


def window_start_up(results, platform, name):
    window = results.windows[platform]
    bare, main = window["bare"], window["main"]
    whole = window["whole"]
    width, height = window["screen"]
    launch_bare = median_of(bare, "launch_to_paint_ms")
    launch_main = median_of(main, "launch_to_paint_ms")
    return [
        f"### {name}, screen {width} × {height}",
        "",
        "| | Bare dialog | Main window | Main ÷ bare |",
        "|---|---|---|---|",
        f"| Launch to the end of the first paint | {launch_bare:.1f} ms | {launch_main:.1f} ms | "
        f"{launch_main / launch_bare:.2f} |",
        f"| main() to the end of the first paint | {median_of(bare, 'main_to_paint_ms'):.1f} ms "
        f"| {median_of(main, 'main_to_paint_ms'):.1f} ms | "
        f"{median_of(main, 'main_to_paint_ms') / median_of(bare, 'main_to_paint_ms'):.2f} |",
        f"| Whole process (hyperfine -N), ending at the first paint | "
        f"{ms(whole.median('bare_dialog'))} | {ms(whole.median('main_window'))} | "
        f"{whole.ratio('main_window', 'bare_dialog'):.2f} |",
        f"| Widgets in the window | {bare[0]['widgets']} | {main[0]['widgets']} | |",
        f"| Resident memory at the first paint | {mib(median_of(bare, 'rss_kib'))} | "
        f"{mib(median_of(main, 'rss_kib'))} | |",
        "",
        f"{len(bare)} launches of each, in turn.",
        "",
    ]


def window_memory(results, platform):
    window = results.windows[platform]
    canvas = window["canvas_kib"]
    bare = median_of(window["bare"], "rss_kib")
    main = median_of(window["main"], "rss_kib")
    started = median_of(window["starts"], "rss_kib")
    view_open = median_of(window["starts"], "view_open_rss_kib")
    return [
        f"Memory: one canvas is the screen's width × height × 4 bytes, {mib(canvas)}. At start-up "
        f"the main window holds {mib(main - bare)} more than the bare dialog, of which "
        f"{mib(canvas)} is its canvas and {mib(main - bare - canvas)} the rest of what our "
        f"code adds (the fixed-pitch font, icon, translation, text layouts, the direction "
        f"list's pop-up and the larger program). With the view open "
        f"it holds {mib(view_open)}, {mib(view_open - started)} more than just before: "
        f"{mib(canvas)} for the view's canvas, and the rest for the view's window (its "
        "backing store and widgets) and the glyphs Qt keeps drawn.",
        "",
    ]


def window_starts(results, platform):
    window = results.windows[platform]
    presses = window["presses"]
    html = {block["html_bytes"] for block in window["starts"]}
    return [
        f"Start pressed to the end of the view's first paint, 14 lines of 47 characters "
        f"({', '.join(sorted(html))} bytes of HTML): median {statistics.median(presses):.2f} ms, "
        f"fastest {min(presses):.2f} ms, slowest {max(presses):.2f} ms over {len(presses)} "
        f"presses in {len(window['starts'])} processes.",
        "",
    ]


def styled_formats(results):
    lines = [
        "### With the text styles",
        "",
        "The same block with all four styles (bold, italic, underline and strikethrough), "
        "which the chat dialects write after every colour code and the others around each "
        "line (WriteOutput/NAME_styled); the template has none.",
        "",
        "| Format | Bytes written | Time | ÷ the same without styles | ÷ font per character |",
        "|---|---|---|---|---|",
    ]
    for name in FORMATS:
        if name + "_styled" not in results.formats:
            continue
        time, written = results.formats[name + "_styled"]
        lines.append(
            f"| {name} | {written:,.0f} | {duration(time, 'ns')} | "
            f"{time / results.formats[name][0]:.2f} | {results.format_ratio(name + '_styled'):.2f} |"
        )
    return lines + [""]


def window(results):
    lines = [
        "## The window",
        "",
        "`bench/window_probe` builds the real main window (with recording services, so that "
        "no run touches the desktop's clipboard) and starts it as the program does, by "
        "`exec()`; `bench/bare_dialog` is a QDialog with the same widgets, captions, menus "
        "and text, and none of our code, started the same way. Each reports at the end of "
        "its first paint (children, menu bar and flush included) and ends there. The "
        "launcher passes the wall-clock time of each launch, so the first row is start-up "
        "alone, and the two programs take turns, so that a change in the machine's load "
        "falls on both; the whole-process row, from hyperfine, also counts tearing the "
        "process down.",
        "",
    ]
    for platform, name in PLATFORMS.items():
        lines += window_start_up(results, platform, name)
        lines += window_starts(results, platform)
        lines += window_memory(results, platform)
    lines += [
        f"One DrawSwatchAndRamps as a slider drag makes it (one ramp left out, 276 columns, "
        f"on a 1920 × 1080 canvas; `hueloom_gui_bench`): {duration(*results.ramps)}. It draws into an "
        "image and needs no display, so it is the same under both.",
        "",
    ]
    return lines


PROFILE_LINE = re.compile(r"^\s*([\d,]+) \(\s*([\d.]+)%\)\s+\S*?:(.*) \[.*\]$")


def colour_spaces(results):
    """The engine in each colour space, against rgb, the integer formula."""
    rows = []
    for run, (value, unit) in results.spaces.items():
        name = run.split("/")[-1]
        base = results.spaces[run.rsplit("/", 1)[0] + "/rgb"][0]
        rows.append(f"| {run.split('/')[1]} | `{name}` | {duration(value, unit)} | {value / base:.2f} |")
    return [
        "## Colour spaces",
        "",
        "The HTML of 14 lines of 47 characters, first FF0000, last 00FF00, on a "
        "diagonal (`hueloom_bench`, TextToHtmlInSpace). Each space converts each "
        "position of the gradient once, when its colour is first needed, as the "
        "colour table keeps it; `rgb` is the integer formula and costs what it always did.",
        "",
        "| Stops | Space | Median | ÷ rgb |",
        "|---|---|---|---|",
        *rows,
        "",
    ]


def profile_rows(path):
    """Our own functions at PROFILE_SHARE % or more, inclusive, and the total."""
    total, rows = 0, []
    for line in Path(path).read_text().splitlines():
        if "PROGRAM TOTALS" in line:
            total = int(line.split()[0].replace(",", ""))
        match = PROFILE_LINE.match(line)
        if not match:
            continue
        share, function = float(match.group(2)), match.group(3)
        if (
            share >= PROFILE_SHARE
            and function.startswith("hueloom::")
            and not function.startswith("hueloom::bench::")
        ):
            rows.append((share, function))
    return total, rows


def note(function):
    for prefix, text in NOTES.items():
        if function.startswith(prefix):
            return text
    return "**no note yet: look at this one**"


def profile_table(rows):
    lines = ["| Share | Function | What it is, and why it stays |", "|---|---|---|"]
    for share, function in rows:
        name = function.split("(")[0]
        lines.append(f"| {share:.1f} % | `{name}` | {note(function)} |")
    return lines


def share_of(path, function):
    for line in Path(path).read_text().splitlines():
        match = PROFILE_LINE.match(line)
        if match and match.group(3).startswith(function):
            return float(match.group(2))
    return 0.0


def profiles(results):
    folder = results.folder
    startup_total, startup_rows = profile_rows(folder / "startup.profile")
    bare_total, _ = profile_rows(folder / "bare.profile")
    start_total, start_rows = profile_rows(folder / "start.profile")
    fonts = share_of(folder / "startup.profile", "QFontDatabasePrivate::ensureFontDatabase()")
    loader = share_of(folder / "startup.profile", "_dl_start")
    return (
        [
            "## What costs what",
            "",
            "`valgrind --tool=callgrind` under offscreen, counting instructions; shares are "
            f"inclusive, and every function of ours at {PROFILE_SHARE:g} % or more is listed.",
            "",
            f"### Start-up to the first paint: {startup_total:,} instructions "
            f"(the bare dialog: {bare_total:,}, {startup_total / bare_total:.2f}×)",
            "",
            f"Qt's font database set-up is {fonts:.1f} % of it and the dynamic loader "
            f"{loader:.1f} %; both are the same for the bare dialog.",
            "",
        ]
        + profile_table(startup_rows)
        + [
            "",
            f"### One Start (pressed, 14 × 47 characters): {start_total:,} instructions",
            "",
        ]
        + profile_table(start_rows)
        + ["", "### Fixed after profiling", ""]
        + [f"- {fix}" for fix in FIXES]
        + [""]
    )


def shortfalls(results):
    lines = []

    def ratio(tool):
        return results.tools.ratio(tool, "hueloom-html")

    factor = results.tools.ratio("toilet", "hueloom-html")
    if factor < TOOLS_FACTOR:
        lines.append(
            f"- hueloom-html is {factor:.2f}× faster than toilet, not {TOOLS_FACTOR:g}×. "
            "toilet is a small C program that starts nearly as fast as one that does "
            "nothing; by instructions it runs "
            f"{results.instruction_ratio('fits', 'toilet', '-') / results.instruction_ratio('fits', 'packaged', 'font'):.1f}× "
            "as many as hueloom-html, and what is left of either is the kernel starting a "
            "process. Against lolcat and gradient-string, hueloom-html is "
            f"{ratio('lolcat'):.0f}× and {ratio('gradient-string'):.0f}× faster."
        )
    over = [name for name in FORMATS if results.format_ratio(name) > FORMAT_LIMIT]
    if over:
        listed = ", ".join(f"{name} {results.format_ratio(name):.2f}×" for name in over)
        lines.append(
            f"- Formats over {FORMAT_LIMIT:g}× font's time per character: {listed}. ANSI "
            "and the template write texts whose length varies with the colour, so the "
            "writer copies them by room and moves on by their size, and each of their "
            "colours is spelt piece by piece (the template's from the user's pattern, "
            "ANSI's in decimal); font's opening is one fixed copy. The game dialects look "
            "at every character for a sign that would start a code (a typed § or, in "
            "MiniMessage, < and \\), and minimessage_gradient holds each line's text "
            "until the line ends, since the line's tag, written first, names its last "
            "colour."
        )
    for name, limit in ENGINE_LIMITS_US.items():
        if results.engine_us(name) > limit:
            lines.append(
                f"- The engine's {name} output took {results.engine_us(name):.2f} µs in this "
                f"run, over {limit:g} µs; its instructions are in where a character's time "
                "goes, under the formats, and the load average is above."
            )
    for build, limit in (("hueloom-html", START_UP_LIMIT), ("portable", PORTABLE_START_UP_LIMIT)):
        for shape, what in SHAPES.items():
            if results.limit_ratio(build, shape) > limit:
                if shape == "fits":
                    why = (
                        "mapping the program and libc and faulting their pages in, which "
                        "the kernel does and an instruction count does not see"
                    )
                elif build == "portable":
                    why = "opening ICU's line rules from the data linked into the program"
                else:
                    why = (
                        "loading ICU (libicuuc, its data and the shared libstdc++ it needs) "
                        "and opening its line rules; ICU stays the distribution's shared "
                        "library, so that its updates reach the program"
                    )
                lines.append(
                    f"- {build}, {what}: {results.limit_ratio(build, shape):.2f}× the "
                    f"copy-only program, over {limit:g}×. What is left is {why}."
                )
    for tool in results.terminal_tools():
        if results.ansi_lead(tool) <= 1:
            lines.append(f"- `hueloom-html --format ansi` is not ahead of {tool}.")
    for platform, name in PLATFORMS.items():
        if results.window_ratio(platform) > WINDOW_LIMIT:
            lines.append(
                f"- {name}: the main window starts in more than 1.2× the bare dialog's time. "
                "What it does beyond the bare dialog is what the design asks for: a canvas the "
                "size of the screen, cleared at start-up; the fixed-pitch font loaded besides "
                "the dialog font and set on every control; the icon decoded from PNG; the "
                "translation loaded; the banner laid out; the swatch and ramps drawn. No one "
                f"of these is {PROFILE_SHARE:g} % of the start-up (see the profile)."
            )
        if results.start_ms(platform) >= START_LIMIT_MS:
            lines.append(f"- {name}: Start takes 10 ms or more; see the profile of one Start.")
    if held_input_excess_mib(results) > HELD_INPUT_SLACK_MIB:
        lines.append("- hueloom-html --no-limits holds more than standard input itself.")
    if constant_peak_mib(results) >= CONSTANT_MEMORY_MIB:
        lines.append("- hueloom-html's memory grows with its input where it should not.")
    for name, limit in THROUGHPUT_LIMITS_MB_S.items():
        if results.throughput_mb_s(name) < limit:
            lines.append(
                f"- hueloom-html --no-limits reads {THROUGHPUT_TEXTS[name]} at "
                f"{results.throughput_mb_s(name):.0f} MB/s, under {limit:g}. Each byte is "
                "read twice (the first pass finds the block's shape), and each pass checks "
                "UTF-8 and caps marks; the engine writes about 27 bytes of font a character."
            )
    if results.read_ratio() > READ_LIMIT:
        lines.append(
            f"- hueloom-html --read auto takes {results.read_ratio():.0f}× as long as cat, over "
            f"{READ_LIMIT:g}×: cat only copies, while the reading checks UTF-8, caps marks, "
            "reads every element's markup and colour and writes the font output again."
        )
    if results.throughput_lead() < THROUGHPUT_TOOLS_FACTOR:
        lines.append(
            f"- hueloom-html --no-limits is {results.throughput_lead():.1f}× faster than toilet "
            f"on 100 MB of ASCII, under {THROUGHPUT_TOOLS_FACTOR:g}×."
        )
    if results.length["StatusUpdate/Plain"] >= STATUS_LIMIT_US:
        lines.append("- The status line's update takes 50 µs or more.")
    if results.length["TypedKey"] >= TYPED_KEY_LIMIT_US:
        lines.append(
            f"- A typed key takes {results.length['TypedKey']:.0f} µs, over "
            f"{TYPED_KEY_LIMIT_US:g}: Qt's edit of the document and the layout of the changed "
            "paragraph through QTextLayout, then the status line, which reads the 14 lines from "
            "the box, counts the output and checks each character's contrast."
        )
    if results.length["FitIntoTenThousand/Ascii/0"] >= FIT_LIMIT_US:
        lines.append("- Fitting the largest block into 10,000 characters takes 1 ms or more.")
    if legibility_share(results) > LEGIBILITY_SHARE:
        lines.append(
            f"- The legibility check takes {legibility_share(results):.0%} of the status line's "
            f"update, over {LEGIBILITY_SHARE:.0%}."
        )
    lines += web_report.shortfalls(results.web)
    if not lines:
        return ["## Shortfalls", "", "None: every goal is met.", ""]
    return ["## Shortfalls", ""] + lines + [""]


def main():
    results = Results(sys.argv[1])
    lines = (
        header(results)
        + goals(results)
        + tools(results)
        + formats(results)
        + styled_formats(results)
        + window(results)
        + cli_memory(results)
        + throughput(results)
        + colour_spaces(results)
        + length(results)
        + paste(results)
        + web_report.section(results.web)
        + profiles(results)
        + shortfalls(results)
    )
    Path(sys.argv[2]).write_text("\n".join(lines))


if __name__ == "__main__":
    main()
