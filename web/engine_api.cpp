// The page's one door into the engine: hueloom-html itself, run on a text held
// in memory. The page passes the same arguments a user would type, so that the
// page's output, count and refusals are the command line's, byte for byte,
// and no colour, length or format rule lives in JavaScript.

#include "cli/input.h"
#include "cli/options.h"
#include "cli/run.h"
#include "cli/window_block.h"
#include "core/color_space.h"
#include "core/gradient.h"
#include "core/gradient_direction.h"
#include "core/html_page.h"
#include "core/input_rules.h"
#include "core/output_format.h"
#include "core/stop_gradient.h"
#include "web/break_dictionaries.h"
#include "web/whole_text_progress.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <emscripten.h>
#include <initializer_list>
#include <span>
#include <stdio_ext.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The program's standard streams are the devices of web/standard_streams.js,
// opened once: the input reads the text that a run is given, in place; the
// output and errors keep what the program writes, for engine.js. A file of the
// memory file system would cost each run its path look-ups and copies.
constexpr const char* kInputPath = "/dev/hueloom-input";
constexpr const char* kOutputPath = "/dev/hueloom-output";
constexpr const char* kErrorsPath = "/dev/hueloom-errors";

EM_JS(void, SetStandardInput, (const char* data, std::size_t size),
      { Module.setStandardInput(data, size); });

bool OpenStandardStreams() {
    static const bool open = std::freopen(kInputPath, "rb", stdin) != nullptr &&
                             std::freopen(kOutputPath, "wb", stdout) != nullptr &&
                             std::freopen(kErrorsPath, "wb", stderr) != nullptr;
    return open;
}

// The standard input then reads `input` from its start, and no stream holds
// anything of an earlier run in its buffer or its state.
bool StartStandardStreams(std::string_view input) {
    if (!OpenStandardStreams()) {
        return false;
    }
    SetStandardInput(input.data(), input.size());
    for (std::FILE* stream : {stdin, stdout, stderr}) {
        __fpurge(stream);
        std::clearerr(stream);
    }
    return true;
}

std::string g_output;
std::string g_errors;

// What a run returns, rather than running, for a text whose line breaking
// needs dictionaries the module does not have yet: ICU would break the text
// otherwise than the desktop does. Their names are the output, a line each.
constexpr int kNeedsDictionaries = -1;

bool LacksDictionaries(std::string_view input) {
    const std::vector<std::string> missing = hueloom::web::MissingDictionaries(input);
    for (const std::string& name : missing) {
        g_output += name + "\n";
    }
    return !missing.empty();
}

// The arguments arrive as one block, each ended by a NUL, as no argument of a
// real command line can hold one.
std::vector<std::string_view> SplitArguments(std::string_view block) {
    std::vector<std::string_view> arguments;
    for (std::size_t start = 0; start < block.size();) {
        const std::size_t end = block.find('\0', start);
        arguments.push_back(block.substr(start, end - start));
        start = end == std::string_view::npos ? block.size() : end + 1;
    }
    return arguments;
}

void AppendNumber(std::string& out, std::size_t value) {
    const auto word = static_cast<std::uint32_t>(std::min<std::size_t>(value, UINT32_MAX));
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((word >> shift) & 0xFF));
    }
}

// The lines that a run of hueloom-html colours: the window's block, or with
// --no-limits every line whole, read with its progress through `inputSize` bytes.
std::vector<std::string> BlockLines(const hueloom::cli::Options& options, std::FILE* input,
                                    std::size_t inputSize,
                                    hueloom::web::WholeTextProgress& progress, std::string& error,
                                    std::size_t& leftOut) {
    const std::string name = "standard input";
    if (!options.noLimits) {
        hueloom::cli::WindowBlock block = hueloom::cli::ReadWindowBlock(input, name);
        error = block.error;
        leftOut = block.leftOut;
        return std::move(block.lines);
    }
    std::vector<std::string> lines;
    hueloom::cli::ParagraphReader reader(input, name);
    hueloom::cli::Paragraph paragraph;
    while (reader.Next(paragraph)) {
        hueloom::ReplaceNuls(paragraph.text);
        lines.push_back(std::move(paragraph.text));
        progress.Tell(static_cast<double>(reader.bytesRead()) / static_cast<double>(inputSize));
    }
    error = reader.error();
    return lines;
}

// What the preview and the count show, as numbers and bytes (little-endian
// 32-bit words): the length, the limit (or all ones), whether fitting was
// asked for and fits, the step, the length in one colour, the characters left
// out after the window's 14 lines, the number of lines and of characters
// described; then for each character of the first `shownLines` lines, up to
// `shownCharacters` of them, its line, its colour as 0xRRGGBB, the number of
// its bytes and the bytes.
std::string DescribePreview(const hueloom::LengthPlan& plan, const hueloom::GradientResult& result,
                            std::size_t leftOut, std::size_t shownLines,
                            std::size_t shownCharacters) {
    const std::vector<int>& lengths = plan.request.text.lineLengths();
    std::size_t shown = 0;
    for (std::size_t line = 0; line < std::min(shownLines, lengths.size()); ++line) {
        shown += static_cast<std::size_t>(lengths[line]);
    }
    shown = std::min({shown, shownCharacters, result.glyphs.size()});
    std::string out;
    AppendNumber(out, plan.length);
    AppendNumber(out, plan.request.savings.limit.value_or(UINT32_MAX));
    AppendNumber(out, plan.fitted ? 1 : 0);
    AppendNumber(out, plan.Copies() ? 1 : 0);
    AppendNumber(out, static_cast<std::size_t>(plan.fitting.step));
    AppendNumber(out, plan.OneColorLength());
    AppendNumber(out, leftOut);
    AppendNumber(out, lengths.size());
    AppendNumber(out, shown);
    // The glyphs come line by line, as many on each as the line has characters.
    std::size_t line = 0;
    int leftOnLine = lengths.empty() ? 0 : lengths.front();
    for (const hueloom::PreviewGlyph& glyph : std::span(result.glyphs).first(shown)) {
        while (leftOnLine == 0) {
            leftOnLine = lengths[++line];
        }
        --leftOnLine;
        const hueloom::Rgb color = glyph.color;
        AppendNumber(out, line);
        AppendNumber(out,
                     (std::size_t{color.red} << 16) | (std::size_t{color.green} << 8) | color.blue);
        AppendNumber(out, glyph.character.size());
        out.append(glyph.character);
    }
    return out;
}

// A menu item's text as the page shows it: without the marks of its access
// key ("&Minecraft" is "Minecraft", "&&" an ampersand); none gives "".
std::string WithoutAccessKeys(const char* menuText) {
    std::string text;
    for (const char* at = menuText; at != nullptr && *at != '\0'; ++at) {
        if (*at == '&' && *++at == '\0') {
            break;
        }
        text.push_back(*at);
    }
    return text;
}

} // namespace

extern "C" {

// Runs hueloom-html with `arguments` on `input` as its standard input; returns
// its exit status, or kNeedsDictionaries. What it writes to its standard
// output and error is engine.js's to take; a run that cannot start says why
// in the errors here.
int hueloom_run(const char* arguments, std::size_t argumentsSize, const char* input,
                std::size_t inputSize) {
    g_output.clear();
    g_errors.clear();
    g_output.shrink_to_fit();
    if (LacksDictionaries(std::string_view(input, inputSize))) {
        return kNeedsDictionaries;
    }
    if (!StartStandardStreams(std::string_view(input, inputSize))) {
        g_errors = "hueloom-html: cannot set up the run\n";
        return 1;
    }
    const std::vector<std::string_view> split =
        SplitArguments(std::string_view(arguments, argumentsSize));
    const int status = hueloom::cli::Run(split);
    std::fflush(stdout);
    std::fflush(stderr);
    return status;
}

// What the window's view and status line would show for the same arguments
// and text: each character's colour on its line, and the length against the
// limit. `fit` off keeps --max-length's limit but not its fitting, as the
// window's limit without Fit to the limit. Only the characters of the first
// `shownLines` lines, up to `shownCharacters`, are described: a page shows
// no more of a whole text.
// Returns 0, hueloom-html's exit status for arguments or text it refuses (its
// message in the errors), or kNeedsDictionaries.
int hueloom_preview(const char* arguments, std::size_t argumentsSize, const char* input,
                    std::size_t inputSize, int fit, std::uint32_t shownLines,
                    std::uint32_t shownCharacters) {
    g_output.clear();
    g_errors.clear();
    if (LacksDictionaries(std::string_view(input, inputSize))) {
        return kNeedsDictionaries;
    }
    const std::vector<std::string_view> split =
        SplitArguments(std::string_view(arguments, argumentsSize));
    const hueloom::cli::ParsedOptions parsed = hueloom::cli::ParseOptions(split);
    if (!parsed.error.empty()) {
        g_errors = parsed.error;
        return 2;
    }
    if (!StartStandardStreams(std::string_view(input, inputSize))) {
        g_errors = "cannot set up the run";
        return 1;
    }
    std::string error;
    std::size_t leftOut = 0;
    hueloom::web::WholeTextProgress progress;
    const std::vector<std::string> lines =
        BlockLines(parsed.options, stdin, inputSize, progress, error, leftOut);
    if (!error.empty()) {
        g_errors = error;
        return 1;
    }
    hueloom::GradientRequest request = parsed.options.gradient;
    request.savings.fit = request.savings.fit && fit != 0;
    request.text = hueloom::TextBlock::FromLines(
        std::vector<std::string_view>(lines.begin(), lines.end()),
        parsed.options.noLimits ? hueloom::BlockLimits::Unlimited() : hueloom::BlockLimits{});
    // The window's block takes no time worth a bar.
    if (parsed.options.noLimits) {
        request.progress = {&hueloom::web::WholeTextProgress::LineDone, &progress};
    }
    progress.Enter(hueloom::web::WholeTextProgress::Stage::Counting);
    const hueloom::LengthPlan plan = hueloom::PlanLength(std::move(request));
    progress.Enter(hueloom::web::WholeTextProgress::Stage::Coloring);
    // The page lays the characters out itself.
    const hueloom::GradientResult result =
        hueloom::GenerateGradient(plan.request, {1, [](std::string_view) { return 1; }});
    g_output = DescribePreview(plan, result, leftOut, shownLines, shownCharacters);
    return 0;
}

// The engine's own lists and defaults, for the page's choices, a row a line
// with fields between tabs: "format", its name, 1 for HTML, its item in the
// window's Settings > Output and the submenu that holds it (each "" for
// none), and 1 when the user chooses what ends each line; "space" and its
// name; "direction", its name and its caption in the window; "stops", the
// fewest and the most; "default" and what a run takes when not told, by the
// option's name.
void hueloom_names() {
    const hueloom::GradientRequest defaults;
    g_output = "stops\t" + std::to_string(hueloom::kMinStops) + "\t" +
               std::to_string(hueloom::kMaxStops) + "\n";
    g_output += "default\tfirst\t" + hueloom::HexColor(defaults.first()) + "\n";
    g_output += "default\tlast\t" + hueloom::HexColor(defaults.last()) + "\n";
    g_output +=
        "default\tbackground\t" + hueloom::HexColor(hueloom::kDefaultBackgroundColor) + "\n";
    g_output += "default\tformat\t" + std::string(hueloom::InfoOf(defaults.format).name) + "\n";
    g_output +=
        "default\tspace\t" + std::string(hueloom::ColorSpaceName(defaults.colorSpace)) + "\n";
    g_output += "default\tdirection\t" +
                std::string(hueloom::Directions()[static_cast<int>(defaults.direction)].name) +
                "\n";
    for (const hueloom::OutputFormatInfo& format : hueloom::kOutputFormats) {
        g_output += "format\t" + std::string(format.name) + (format.html ? "\t1\t" : "\t0\t") +
                    WithoutAccessKeys(format.menuText) + "\t" +
                    WithoutAccessKeys(format.menuGroup) + (format.userLineEnd ? "\t1\n" : "\t0\n");
    }
    for (const hueloom::ColorSpace space : hueloom::kColorSpaces) {
        g_output += "space\t" + std::string(hueloom::ColorSpaceName(space)) + "\n";
    }
    for (const hueloom::DirectionInfo& direction : hueloom::Directions()) {
        g_output += "direction\t" + std::string(direction.name) + "\t" + direction.caption + "\n";
    }
}

// What goes around HTML output over `background` (0xRRGGBB): as a saved page,
// and on the clipboard's text/html flavour; the four texts each end with a NUL.
void hueloom_wrappers(std::uint32_t background) {
    const hueloom::Rgb color{static_cast<std::uint8_t>(background >> 16),
                             static_cast<std::uint8_t>(background >> 8),
                             static_cast<std::uint8_t>(background)};
    g_output = hueloom::HtmlPageStart(color);
    g_output.push_back('\0');
    g_output.append(hueloom::HtmlPageEnd());
    g_output.push_back('\0');
    g_output.append(hueloom::HtmlFragmentStart(color));
    g_output.push_back('\0');
    g_output.append(hueloom::HtmlFragmentEnd());
    g_output.push_back('\0');
}

// Takes in a dictionary's package (of `size` bytes at `data`, from malloc),
// which stays for the module's life. Returns 0, or 1 for bytes that are no
// ICU data package (freed then).
int hueloom_add_dictionary(void* data, std::size_t size) {
    if (size >= 32 && hueloom::web::AddDictionaryPackage(data)) {
        return 0;
    }
    std::free(data);
    return 1;
}

const char* hueloom_output() {
    return g_output.data();
}
std::size_t hueloom_output_size() {
    return g_output.size();
}
const char* hueloom_errors() {
    return g_errors.data();
}
std::size_t hueloom_errors_size() {
    return g_errors.size();
}

} // extern "C"
