#include "cli/run.h"

#include "cli/input.h"
#include "cli/options.h"
#include "cli/output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace hueloom::cli {

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitTooLong = 3;

void Complain(const std::string& message) {
    std::fprintf(stderr, "hueloom-html: %s\n", message.c_str());
}

std::string Counted(std::size_t count, const char* singular, const char* plural) {
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

void WarnTrimmed(const TextBlock::Trimmed& trimmed, const BlockLimits& limits) {
    Complain("warning: left out " + Counted(trimmed.lines, "line", "lines") + " and " +
             Counted(trimmed.characters, "character", "characters") + " beyond the limits of " +
             Counted(limits.maxLines, "line", "lines") + " of " +
             Counted(limits.maxCharacters, "character", "characters"));
}

// The block of the input's lines, or nothing after saying why there is none.
std::optional<TextBlock> ReadBlock(const Options& options) {
    const Input input = ReadInput(options.inputPath);
    if (!input.error.empty()) {
        Complain(input.error);
        return std::nullopt;
    }
    if (const std::optional<TextPosition> bad = FindInvalidUtf8Position(input.text)) {
        Complain("input is not valid UTF-8: line " + std::to_string(bad->line) + ", byte column " +
                 std::to_string(bad->column));
        return std::nullopt;
    }
    const BlockLimits limits = options.noLimits ? BlockLimits::Unlimited() : BlockLimits{};
    TextBlock::Trimmed trimmed;
    TextBlock block = TextBlock::FromLines(SplitLines(input.text), limits, &trimmed);
    if (trimmed.lines > 0 || trimmed.characters > 0) {
        WarnTrimmed(trimmed, limits);
    }
    return block;
}

} // namespace

// The savings with the colour step that fits the limit, or nothing after
// saying why no step fits.
std::optional<Savings> FittedSavings(const TextBlock& block, const Options& options) {
    Savings savings = options.savings;
    if (!options.maxLength) {
        return savings;
    }
    const Fitting fitting = FitToLimit(block, options.first, options.last, options.direction,
                                       savings, *options.maxLength);
    if (!fitting.fits) {
        Complain("the output does not fit into " + std::to_string(*options.maxLength) +
                 " characters: even one colour for the whole text takes " +
                 std::to_string(fitting.oneColorLength));
        return std::nullopt;
    }
    savings.mergeRuns = true;
    savings.colorStep = fitting.step;
    return savings;
}

int Run(std::span<const std::string_view> arguments) {
    const ParsedOptions parsed = ParseOptions(arguments);
    if (!parsed.error.empty()) {
        Complain(parsed.error + "\nTry 'hueloom-html --help'.");
        return kExitUsage;
    }
    const Options& options = parsed.options;
    if (options.help) {
        const std::string failure = WriteText(Usage(), stdout);
        if (!failure.empty()) {
            Complain("cannot write the output: " + failure);
            return kExitFailure;
        }
        return 0;
    }
    const std::optional<TextBlock> block = ReadBlock(options);
    if (!block) {
        return kExitFailure;
    }
    const std::optional<Savings> savings = FittedSavings(*block, options);
    if (!savings) {
        return kExitTooLong;
    }
    const std::string failure =
        options.count
            ? WriteText(std::to_string(OutputLength(*block, options.first, options.last,
                                                    options.direction, *savings)) +
                            "\n",
                        stdout)
            : WriteHtml(*block, options.first, options.last, options.direction, *savings, stdout);
    if (!failure.empty()) {
        Complain("cannot write the output: " + failure);
        return kExitFailure;
    }
    return 0;
}

} // namespace hueloom::cli
