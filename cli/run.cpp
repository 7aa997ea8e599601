#include "cli/run.h"

#include "cli/held_input.h"
#include "cli/input.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/presets.h"
#include "cli/printable.h"
#include "cli/window_block.h"
#include "core/color_reader.h"
#include "core/colored_text_writer.h"
#include "core/count_unit.h"
#include "core/html_page.h"
#include "core/input_rules.h"
#include "core/legibility.h"
#include "core/line_breaker.h"
#include "core/svg_picture.h"
#include "core/utf8_text.h"
#include "hueloom_version.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <numeric>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace hueloom::cli {

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitTooLong = 3;
constexpr int kExitHardToRead = 4;
// Line and column counts of a whole block are ints; below this size they
// cannot overflow.
constexpr std::uintmax_t kMaxUnlimitedBytes = std::uintmax_t{1} << 30;

void Complain(const std::string& message) {
    std::fprintf(stderr, "hueloom-html: %s\n", message.c_str());
}

// Thrown when a second pass over the input finds other text than the first.
struct InputChanged {};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool ReadsStandardInput(const Options& options) {
    return options.inputPath.empty() || options.inputPath == "-";
}

std::string InputName(const Options& options) {
    if (ReadsStandardInput(options)) {
        return "standard input";
    }
    return Quoted(options.inputPath);
}

int WriteText(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
        Complain(std::string("cannot write the output: ") + std::strerror(errno));
        return kExitFailure;
    }
    return 0;
}

// The page or picture that the output of `request` goes into, if any.
Around AroundOf(const Options& options, const GradientRequest& request) {
    if (options.page) {
        return {HtmlPageStart(options.background), HtmlPageEnd()};
    }
    if (request.format == OutputFormatId::Svg) {
        return {SvgPictureStart(request.text, {options.background, options.transparent}),
                SvgPictureEnd()};
    }
    return {};
}

int Finish(const std::string& failure) {
    if (!failure.empty()) {
        Complain("cannot write the output: " + failure);
        return kExitFailure;
    }
    return 0;
}

bool ChecksContrast(const Options& options) {
    return options.contrast || options.minContrast.has_value();
}

// A ratio as the window shows it: one decimal, cut, then ":1".
std::string RatioText(double ratio) {
    std::array<char, 16> text;
    std::snprintf(text.data(), text.size(), "%.1f:1", CutToOneDecimal(ratio));
    return text.data();
}

// One line for each background: "on FFCC00: 658 characters, 38 below 3.0:1,
// lowest 1.6:1", and how many colours --readable moved.
int CheckContrast(const Options& options, const GradientRequest& request) {
    const double threshold = options.minContrast.value_or(
        request.readable ? request.readable->minContrast : kDefaultMinContrast);
    std::vector<Rgb> backgrounds{options.background};
    if (options.contrastDark) {
        backgrounds.push_back(kDarkModeBackground);
    }
    std::string report;
    std::string firstBelow;
    for (const Rgb background : backgrounds) {
        const Legibility legibility = CheckLegibility(request, background, threshold);
        const std::string figures =
            std::to_string(legibility.below) + " of " + std::to_string(legibility.characters) +
            " characters below " + RatioText(threshold) + " on " + HexColor(background) +
            (legibility.characters > 0 ? " (lowest " + RatioText(legibility.lowest) + ")" : "");
        report += figures;
        if (request.readable) {
            report += ", " + std::to_string(legibility.darkened) + " moved to be readable";
        }
        report += "\n";
        if (legibility.below > 0 && firstBelow.empty()) {
            firstBelow = figures;
        }
    }
    if (options.contrast) {
        if (const int status = WriteText(report); status != 0) {
            return status;
        }
    } else if (!firstBelow.empty()) {
        Complain(firstBelow);
    }
    return options.minContrast && !firstBelow.empty() ? kExitHardToRead : 0;
}

// Writes the request's output, or only its length, fitted into --max-length
// when that is given; the page or picture around it, if any, counts too. The
// length is worked out only when it is asked for: it takes a walk of its own.
// The contrast is checked on what would be written.
int Emit(const Options& options, GradientRequest request) {
    const Around around = AroundOf(options, request);
    if (!options.count && !request.savings.fit && !ChecksContrast(options)) {
        return Finish(WriteOutput(request, around, stdout));
    }
    const LengthPlan plan = PlanLength(std::move(request), around);
    if (!plan.Copies()) {
        const std::size_t limit = *plan.request.savings.limit;
        const CountUnitInfo& unit = InfoOf(plan.request.savings.countUnit);
        Complain("the output does not fit into " + std::to_string(limit) + " " +
                 std::string(limit == 1 ? unit.singular : unit.plural) +
                 ": even one color for the whole text takes " +
                 std::to_string(plan.OneColorLength()));
        return kExitTooLong;
    }
    // The colours as they are written, fitted into the limit or not.
    if (ChecksContrast(options)) {
        const int status = CheckContrast(options, plan.request);
        if (options.contrast || status != 0) {
            return status;
        }
    }
    return options.count ? WriteText(std::to_string(plan.length) + "\n")
                         : Finish(WriteOutput(plan.request, around, stdout));
}

// The window's block: the first 14 lines as the text box wraps them.
int RunWithinLimits(const Options& options, std::FILE* input) {
    const WindowBlock read = ReadWindowBlock(input, InputName(options));
    if (!read.error.empty()) {
        Complain(read.error);
        return kExitFailure;
    }
    TextBlock block = TextBlock::FromLines(
        std::vector<std::string_view>(read.lines.begin(), read.lines.end()), BlockLimits{});
    if (read.leftOut > 0) {
        Complain("warning: left out " + std::to_string(read.leftOut) +
                 (read.leftOut == 1 ? " character" : " characters") +
                 " after the first 14 lines as the window wraps them");
    }
    GradientRequest request = options.gradient;
    request.text = std::move(block);
    return Emit(options, std::move(request));
}

// What a first pass finds out about a block of whole lines.
struct Survey {
    BlockShape shape;
    std::string error;
};

// Only the lengths are needed, so no paragraph's text is kept.
Survey SurveyLines(ParagraphReader& reader) {
    Survey survey;
    Paragraph paragraph;
    int row = 0;
    while (reader.Next(paragraph, 0)) {
        ++row;
        if (paragraph.characters > 0) {
            survey.shape.lineCount = row;
            survey.shape.longestLine =
                std::max(survey.shape.longestLine, static_cast<int>(paragraph.characters));
        }
    }
    survey.error = reader.error();
    return survey;
}

// Every line whole, streamed: a first pass gives the shape that the
// directions need before the first element, the second writes the HTML. A
// file is read twice; what cannot be read twice is held once, as its bytes.
int RunWithoutLimits(const Options& options, std::FILE* input) {
    struct stat status {};
    const off_t start = ftello(input);
    const bool rereadable =
        start >= 0 && fstat(fileno(input), &status) == 0 && S_ISREG(status.st_mode);
    // A file too large is refused before it is read.
    if (rereadable && static_cast<std::uintmax_t>(status.st_size - start) > kMaxUnlimitedBytes) {
        Complain(InputName(options) + " is larger than 1 GiB");
        return kExitFailure;
    }
    HeldInput held;
    ParagraphReader first(input, InputName(options), rereadable ? nullptr : &held);
    first.StopPast(kMaxUnlimitedBytes, InputName(options) + " is larger than 1 GiB");
    const Survey survey = SurveyLines(first);
    if (!survey.error.empty()) {
        Complain(survey.error);
        return kExitFailure;
    }
    if (survey.shape.lineCount == 0) {
        // Counted and fitted as any text is: the page around it counts.
        return Emit(options, options.gradient);
    }
    File heldStream;
    if (rereadable) {
        if (fseeko(input, start, SEEK_SET) != 0) {
            Complain("cannot read " + InputName(options) + " again: " + std::strerror(errno));
            return kExitFailure;
        }
    } else {
        heldStream.reset(held.Open());
        if (!heldStream) {
            Complain(std::string("cannot read the input again: ") + std::strerror(errno));
            return kExitFailure;
        }
        input = heldStream.get();
    }
    ParagraphReader second(input, InputName(options));
    // After the last line, the rest must be the empty lines the first pass
    // saw, and then the same bytes must have been read: a file that changed
    // in any way, also in what was read already, is not written as if whole.
    const auto checkRest = [&] {
        Paragraph rest;
        while (second.Next(rest)) {
            if (rest.characters > 0) {
                throw InputChanged{};
            }
        }
        struct stat now {};
        if (!second.error().empty() || second.bytesRead() != first.bytesRead() ||
            second.digest() != first.digest() ||
            (rereadable && (fstat(fileno(input), &now) != 0 || now.st_size != status.st_size ||
                            now.st_mtim.tv_sec != status.st_mtim.tv_sec ||
                            now.st_mtim.tv_nsec != status.st_mtim.tv_nsec))) {
            throw InputChanged{};
        }
    };
    Paragraph paragraph;
    const auto lineAt = [&](int r) {
        if (!second.Next(paragraph)) {
            throw InputChanged{};
        }
        ReplaceNuls(paragraph.text);
        const auto length = static_cast<int>(paragraph.characters);
        if (length > survey.shape.longestLine || (length == 0 && r + 1 == survey.shape.lineCount)) {
            throw InputChanged{};
        }
        if (r + 1 == survey.shape.lineCount) {
            checkRest();
        }
        return StreamedLine{paragraph.text, length};
    };
    try {
        // Counting and fitting walk the block more than once, so it is held.
        if (options.count || options.gradient.savings.fit || ChecksContrast(options)) {
            std::vector<std::string> lines;
            for (int r = 0; r < survey.shape.lineCount; ++r) {
                lines.emplace_back(lineAt(r).text);
            }
            GradientRequest request = options.gradient;
            request.text =
                TextBlock::FromLines(std::vector<std::string_view>(lines.begin(), lines.end()),
                                     BlockLimits::Unlimited());
            return Emit(options, std::move(request));
        }
        return Finish(WriteOutput(options.gradient, AroundOf(options, options.gradient),
                                  survey.shape, lineAt, stdout));
    } catch (const InputChanged&) {
        Complain(second.error().empty() ? InputName(options) + " changed while it was read"
                                        : second.error());
        return kExitFailure;
    }
}

// The input's paragraphs, each followed by a line feed, read as every input
// is (UTF-8 checked, the marks on one character capped), at most 1 GiB.
std::optional<std::string> ReadWhole(const Options& options, std::FILE* input) {
    ParagraphReader reader(input, InputName(options));
    reader.StopPast(kMaxUnlimitedBytes, InputName(options) + " is larger than 1 GiB");
    std::string text;
    std::string pendingBreaks;
    Paragraph paragraph;
    while (reader.Next(paragraph)) {
        // The empty lines after the last text are no lines of it.
        if (paragraph.text.empty()) {
            pendingBreaks += '\n';
            continue;
        }
        text += pendingBreaks;
        pendingBreaks.clear();
        text += paragraph.text;
        text += '\n';
    }
    if (!reader.error().empty()) {
        Complain(reader.error());
        return std::nullopt;
    }
    ReplaceNuls(text);
    return text;
}

std::string MarkupWarning(const UnknownMarkup& unknown) {
    return "warning: kept as text " + std::to_string(unknown.count) +
           (unknown.count == 1 ? " piece" : " pieces") +
           " of markup that set no color, the first on line " + std::to_string(unknown.line) +
           ": " + Quoted(unknown.first);
}

// Reads the input's characters and colours, and writes them again.
int RunReading(const Options& options, std::FILE* input) {
    const std::optional<std::string> whole = ReadWhole(options, input);
    if (!whole) {
        return kExitFailure;
    }
    const ColoredText text =
        ReadColoredText(*whole, options.readFormat, options.gradient.userTemplate);
    if (text.unknown.count > 0) {
        Complain(MarkupWarning(text.unknown));
    }
    std::string output;
    if (options.plainText) {
        output = text.PlainText();
    } else if (!text.HasColor()) {
        Complain(InputName(options) + " holds no colored text that --read can read");
        return kExitFailure;
    } else {
        const GradientRequest& request = options.gradient;
        if (options.page) {
            output = HtmlPageStart(options.background);
        }
        WriteColoredText(text, request.format, request.userTemplate, request.savings, output);
        if (options.page) {
            output += HtmlPageEnd();
        }
    }
    if (options.count) {
        return WriteText(std::to_string(LengthIn(options.gradient.savings.countUnit, output)) +
                         "\n");
    }
    return WriteText(output);
}

// --list-presets, or the preset that --preset names set in `options`.
int UsePresets(Options& options) {
    const UserPresets user = ReadUserPresets();
    for (const std::string& warning : user.warnings) {
        Complain("warning: " + warning);
    }
    if (options.listPresets) {
        return WriteText(PresetList(user.presets));
    }
    if (const std::string error = ApplyPreset(options, user.presets); !error.empty()) {
        Complain(error);
        return kExitUsage;
    }
    return 0;
}

int RunOptions(Options options) {
    if (options.help) {
        return WriteText(Usage());
    }
    if (options.version) {
        return WriteText("hueloom-html " HUELOOM_VERSION "\n");
    }
    if (options.listPresets || !options.preset.empty()) {
        if (const int status = UsePresets(options); status != 0 || options.listPresets) {
            return status;
        }
    }
    File file;
    std::FILE* input = stdin;
    if (!ReadsStandardInput(options)) {
        file.reset(std::fopen(options.inputPath.c_str(), "rb"));
        if (!file) {
            Complain("cannot read " + InputName(options) + ": " + std::strerror(errno));
            return kExitFailure;
        }
        input = file.get();
    }
    if (options.read) {
        return RunReading(options, input);
    }
    return options.noLimits ? RunWithoutLimits(options, input) : RunWithinLimits(options, input);
}

} // namespace

int Run(std::span<const std::string_view> arguments) {
    // Too little memory is an error like any other, not an abort.
    try {
        const ParsedOptions parsed = ParseOptions(arguments);
        if (!parsed.error.empty()) {
            Complain(parsed.error + "\nTry 'hueloom-html --help'.");
            return kExitUsage;
        }
        return RunOptions(parsed.options);
    } catch (const std::bad_alloc&) {
        Complain("out of memory");
        return kExitFailure;
    } catch (const std::length_error&) {
        Complain("out of memory");
        return kExitFailure;
    }
}

} // namespace hueloom::cli
