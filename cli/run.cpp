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

// The exit status after writing, with the reason when it failed.
int Written(const std::string& failure) {
    if (!failure.empty()) {
        Complain("cannot write the output: " + failure);
        return kExitFailure;
    }
    return 0;
}

} // namespace

int Run(std::span<const std::string_view> arguments) {
    const ParsedOptions parsed = ParseOptions(arguments);
    if (!parsed.error.empty()) {
        Complain(parsed.error + "\nTry 'hueloom-html --help'.");
        return kExitUsage;
    }
    const Options& options = parsed.options;
    if (options.help) {
        return Written(WriteText(Usage(), stdout));
    }
    std::optional<TextBlock> block = ReadBlock(options);
    if (!block) {
        return kExitFailure;
    }
    GradientRequest request = options.gradient;
    request.text = std::move(*block);
    // The length is worked out only when asked for: it takes a walk of its own.
    if (!options.count && !request.savings.fitToLimit) {
        return Written(WriteOutput(request, stdout));
    }
    const LengthPlan plan = PlanLength(std::move(request));
    if (!plan.Copies()) {
        Complain("the output does not fit into " +
                 std::to_string(*plan.request.savings.lengthLimit) +
                 " characters: even one colour for the whole text takes " +
                 std::to_string(plan.fitting.oneColorLength));
        return kExitTooLong;
    }
    return Written(options.count ? WriteText(std::to_string(plan.length) + "\n", stdout)
                                 : WriteOutput(plan.request, stdout));
}

} // namespace hueloom::cli
