// hueloom-html's option parsing on any argument list (the input split at NUL
// bytes): it never crashes, what it accepts reads back the same when written
// out again, and "--opt=value" means the same as "--opt value".
#include "cli/options.h"
#include "core/color_space.h"
#include "core/count_unit.h"
#include "core/output_format.h"
#include "core/rgb.h"
#include "core/text_styles.h"
#include "fuzz_check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using hueloom::cli::Options;
using hueloom::cli::ParsedOptions;

bool Same(const Options& a, const Options& b) {
    return a.gradient == b.gradient && a.count == b.count && a.noLimits == b.noLimits &&
           a.help == b.help && a.version == b.version && a.inputPath == b.inputPath &&
           a.page == b.page && a.background == b.background && a.transparent == b.transparent &&
           a.contrast == b.contrast && a.contrastDark == b.contrastDark &&
           a.minContrast == b.minContrast && a.read == b.read && a.readFormat == b.readFormat &&
           a.plainText == b.plainText && a.preset == b.preset && a.overrides == b.overrides &&
           a.listPresets == b.listPresets;
}

// The pattern that reads as these pieces.
std::string PatternOf(const std::vector<hueloom::TemplatePiece>& pieces) {
    using Kind = hueloom::TemplatePiece::Kind;
    std::string pattern;
    for (const hueloom::TemplatePiece& piece : pieces) {
        switch (piece.kind) {
        case Kind::Text:
            for (const char c : piece.text) {
                pattern += c;
                if (c == '{' || c == '}') {
                    pattern += c;
                }
            }
            break;
        case Kind::Character:
            pattern += "{c}";
            break;
        case Kind::HexUpper:
            pattern += "{RRGGBB}";
            break;
        case Kind::HexLower:
            pattern += "{rrggbb}";
            break;
        case Kind::Red:
            pattern += "{r}";
            break;
        case Kind::Green:
            pattern += "{g}";
            break;
        case Kind::Blue:
            pattern += "{b}";
            break;
        case Kind::DigitUpper:
        case Kind::DigitLower:
            pattern += piece.kind == Kind::DigitUpper ? "{H" : "{h";
            pattern += static_cast<char>('1' + piece.digit);
            pattern += '}';
            break;
        }
    }
    return pattern;
}

bool Same(const ParsedOptions& a, const ParsedOptions& b) {
    return a.error == b.error && (!a.error.empty() || Same(a.options, b.options));
}

std::vector<std::string_view> SplitAtNul(std::string_view data) {
    std::vector<std::string_view> arguments;
    while (!data.empty()) {
        const std::size_t end = std::min(data.find('\0'), data.size());
        arguments.push_back(data.substr(0, end));
        data.remove_prefix(std::min(end + 1, data.size()));
    }
    return arguments;
}

std::string Hex(hueloom::Rgb color) {
    std::array<char, 8> text;
    hueloom::FormatHexColor(color.red, color.green, color.blue, text);
    return text.data();
}

// A contrast ratio as --min-contrast takes it: six decimals give back the
// digits it was read from.
std::string Ratio(double ratio) {
    std::array<char, 32> text;
    std::snprintf(text.data(), text.size(), "%.6f", ratio);
    return text.data();
}

// An option and its value as one argument, appended piece by piece: GCC 12
// at -O3 takes "literal" + a temporary string for an overlapping copy
// (-Wrestrict).
std::string WithValue(std::string_view option, std::string_view value) {
    std::string argument(option);
    argument += value;
    return argument;
}

// The options that make the gradient's colours, which --read takes from the
// input instead. The colours a preset's are changed by are written only where
// given, so that they change it again; the stops first, then their ends as
// --first and --last, which override them, in both value forms and with '#'.
void WriteColors(const Options& options, std::vector<std::string>& written) {
    const hueloom::GradientRequest& gradient = options.gradient;
    if (options.overrides.stops) {
        std::string stops = "--stops=";
        for (const hueloom::Rgb stop : gradient.stops) {
            stops += Hex(stop);
            stops += ',';
        }
        stops.pop_back();
        written.push_back(stops);
    }
    if (options.overrides.first) {
        written.push_back(WithValue("--first=", Hex(gradient.first())));
    }
    if (options.overrides.last) {
        written.insert(written.end(), {"--last", WithValue("#", Hex(gradient.last()))});
    }
    if (options.overrides.space) {
        written.insert(written.end(),
                       {"--space", std::string(ColorSpaceName(gradient.colorSpace))});
    }
    if (!options.preset.empty()) {
        written.push_back("--preset=" + options.preset);
    }
    written.insert(written.end(),
                   {"--direction", std::to_string(static_cast<int>(gradient.direction))});
    // --max-length is the limit and the fitting at once.
    FUZZ_CHECK(gradient.savings.limit.has_value() == gradient.savings.fit);
    if (gradient.savings.limit) {
        written.push_back(WithValue("--max-length=", std::to_string(*gradient.savings.limit)));
    }
    if (gradient.readable) {
        written.push_back(WithValue("--readable=", Ratio(gradient.readable->minContrast)));
    }
    if (options.minContrast) {
        written.push_back(WithValue("--min-contrast=", Ratio(*options.minContrast)));
    }
    for (const auto& [on, name] :
         {std::pair(gradient.mirror, "--mirror"), std::pair(options.noLimits, "--no-limits"),
          std::pair(options.contrast, "--contrast"),
          std::pair(options.contrastDark, "--contrast-dark")}) {
        if (on) {
            written.emplace_back(name);
        }
    }
}

// What is written and how: the format, its template and line end, the page.
void WriteOutput(const Options& options, std::vector<std::string>& written) {
    const hueloom::GradientRequest& gradient = options.gradient;
    written.push_back("--format=" + std::string(hueloom::InfoOf(gradient.format).name));
    // Plain text leaves the format chosen before it as it was.
    if (options.plainText) {
        written.emplace_back("--format=plain");
    }
    const bool readsTemplate = options.readFormat == hueloom::OutputFormatId::Template;
    if (gradient.format == hueloom::OutputFormatId::Template || readsTemplate) {
        written.insert(written.end(), {"--template", PatternOf(gradient.userTemplate.pieces)});
    }
    if (hueloom::InfoOf(gradient.format).userLineEnd || readsTemplate) {
        written.push_back("--line-end=" + gradient.userTemplate.lineEnd);
    }
    if (options.count || gradient.savings.limit) {
        written.push_back("--count-unit=" +
                          std::string(hueloom::InfoOf(gradient.savings.countUnit).name));
    }
    // The background of a page, a picture or the contrast, unless the picture has none.
    const bool checked = options.contrast || options.minContrast || gradient.readable;
    if ((options.page || gradient.format == hueloom::OutputFormatId::Svg || checked) &&
        !options.transparent) {
        written.insert(written.end(), {"--background", Hex(options.background)});
    }
}

// Accepted options, written out again: each reads back as it was.
void CheckWrittenOut(const Options& options) {
    std::vector<std::string> written;
    if (options.read) {
        written.push_back("--read=" + std::string(options.readFormat
                                                      ? hueloom::InfoOf(*options.readFormat).name
                                                      : "auto"));
    } else {
        WriteColors(options, written);
    }
    WriteOutput(options, written);
    const hueloom::Savings& savings = options.gradient.savings;
    // Every switch, each where it is on.
    for (const auto& [on, name] :
         {std::pair(options.help, "--help"), std::pair(options.version, "--version"),
          std::pair(options.count, "--count"), std::pair(options.transparent, "--transparent"),
          std::pair(options.page, "--page"), std::pair(options.listPresets, "--list-presets"),
          std::pair(savings.merge, "--merge"), std::pair(savings.plainBlanks, "--plain-blanks"),
          std::pair(savings.keepSpaces, "--keep-spaces")}) {
        if (on) {
            written.emplace_back(name);
        }
    }
    for (const hueloom::TextStyleInfo& style : hueloom::kTextStyles) {
        if (options.gradient.styles.*style.style) {
            written.push_back("--" + std::string(style.name));
        }
    }
    // After "--", so that a name starting with '-' reads as a name again.
    if (!options.inputPath.empty()) {
        written.insert(written.end(), {"--", options.inputPath});
    }
    const std::vector<std::string_view> arguments(written.begin(), written.end());
    const ParsedOptions again = hueloom::cli::ParseOptions(arguments);
    FUZZ_CHECK(again.error.empty() && Same(again.options, options));
}

// The first argument always stands where an option goes; split its value off.
void CheckValueForms(const std::vector<std::string_view>& arguments, const ParsedOptions& parsed) {
    if (arguments.empty()) {
        return;
    }
    const std::string_view first = arguments.front();
    const std::size_t equals = first.find('=');
    const std::string_view name = first.substr(0, equals);
    const std::array<std::string_view, 15> takeValues = {
        "--first",  "--last",         "--stops",    "--direction",  "--space",
        "--format", "--template",     "--line-end", "--background", "--max-length",
        "--read",   "--min-contrast", "--readable", "--count-unit", "--preset"};
    if (equals == std::string_view::npos ||
        std::find(takeValues.begin(), takeValues.end(), name) == takeValues.end()) {
        return;
    }
    std::vector<std::string_view> split = {name, first.substr(equals + 1)};
    split.insert(split.end(), arguments.begin() + 1, arguments.end());
    FUZZ_CHECK(Same(hueloom::cli::ParseOptions(split), parsed));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> arguments =
        SplitAtNul(std::string_view(reinterpret_cast<const char*>(data), size));
    const ParsedOptions parsed = hueloom::cli::ParseOptions(arguments);
    if (parsed.error.empty()) {
        FUZZ_CHECK(static_cast<int>(parsed.options.gradient.direction) >= 0 &&
                   static_cast<int>(parsed.options.gradient.direction) <= 3);
        // A file name starts with '-' only as "-" itself or after "--".
        FUZZ_CHECK(!parsed.options.inputPath.starts_with('-') || parsed.options.inputPath == "-" ||
                   std::find(arguments.begin(), arguments.end(), "--") != arguments.end());
        CheckWrittenOut(parsed.options);
    }
    CheckValueForms(arguments, parsed);
    return 0;
}
