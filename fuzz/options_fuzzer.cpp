// hueloom-html's option parsing on any argument list (the input split at NUL
// bytes): it never crashes, what it accepts reads back the same when written
// out again, and "--opt=value" means the same as "--opt value".
#include "cli/options.h"
#include "core/rgb.h"
#include "fuzz_check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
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
           a.page == b.page && a.background == b.background && a.transparent == b.transparent;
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

// Accepted options, written out in both value forms and with '#' on one colour.
void CheckWrittenOut(const Options& options) {
    std::string stops = "--stops=";
    for (const hueloom::Rgb stop : options.gradient.stops) {
        stops += Hex(stop) + ",";
    }
    stops.pop_back();
    // The stops, then their ends again as --first and --last, which override them.
    std::vector<std::string> written = {
        stops,         "--first=" + Hex(options.gradient.first()),
        "--last",      "#" + Hex(options.gradient.last()),
        "--direction", std::to_string(static_cast<int>(options.gradient.direction)),
        "--space",     std::string(ColorSpaceName(options.gradient.colorSpace))};
    if (options.gradient.mirror) {
        written.emplace_back("--mirror");
    }
    const hueloom::GradientRequest& gradient = options.gradient;
    const hueloom::Savings& savings = gradient.savings;
    // Every switch, each where it is on.
    for (const auto& [on, name] :
         {std::pair(options.noLimits, "--no-limits"), std::pair(options.help, "--help"),
          std::pair(options.version, "--version"), std::pair(options.count, "--count"),
          std::pair(options.transparent, "--transparent"), std::pair(savings.merge, "--merge"),
          std::pair(savings.plainBlanks, "--plain-blanks"),
          std::pair(savings.keepSpaces, "--keep-spaces")}) {
        if (on) {
            written.emplace_back(name);
        }
    }
    // --max-length is the limit and the fitting at once.
    FUZZ_CHECK(savings.limit.has_value() == savings.fit);
    if (savings.limit) {
        written.push_back("--max-length=" + std::to_string(*savings.limit));
    }
    written.push_back("--format=" + std::string(hueloom::InfoOf(gradient.format).name));
    if (gradient.format == hueloom::OutputFormatId::Template) {
        written.insert(written.end(), {"--template", PatternOf(gradient.userTemplate.pieces),
                                       "--line-end=" + gradient.userTemplate.lineEnd});
    }
    if (options.page) {
        written.emplace_back("--page");
    }
    // The background of a page or a picture, unless the picture has none.
    if ((options.page || gradient.format == hueloom::OutputFormatId::Svg) && !options.transparent) {
        written.insert(written.end(), {"--background", Hex(options.background)});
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
    if (equals == std::string_view::npos ||
        (name != "--first" && name != "--last" && name != "--direction" && name != "--format" &&
         name != "--template" && name != "--line-end" && name != "--background")) {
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
