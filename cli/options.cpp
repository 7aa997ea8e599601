/*
 * Turns the command line into an Options value or one error message. ParseOptions walks the
 * arguments once: FlagOf finds the bool that an option without a value sets, ApplyValue reads and
 * stores the value of the others, and the first error ends the walk. Given remembers which options
 * were named, as Options alone cannot show that for a setting with a default. Rules about
 * combinations wait for CheckTogether after the last argument, because an option may depend on one
 * that comes later.
 */
#include "cli/options.h"

#include "cli/printable.h"
#include "core/color_space.h"
#include "core/count_unit.h"
#include "core/gradient_direction.h"
#include "core/output_format.h"
#include "core/stop_gradient.h"
#include "core/text_styles.h"
#include "core/utf8_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace hueloom::cli {

namespace {

// "a, b or c".
template <typename Names> std::string Listed(const Names& names) {
    std::string listed;
    for (std::size_t index = 0; index < names.size(); ++index) {
        // The first test wins, so a list of one name gets no separator although that name is also
        // the last. Two names give "a or b", and an empty list gives an empty string.
        listed += index == 0 ? "" : index + 1 == names.size() ? " or " : ", ";
        listed += names[index];
    }
    return listed;
}

// The names of the formats that `chosen` keeps.
template <typename Chosen> std::string FormatNames(Chosen&& chosen) {
    std::vector<std::string_view> names;
    for (const OutputFormatInfo& format : kOutputFormats) {
        if (chosen(format)) {
            names.push_back(format.name);
        }
    }
    return Listed(names);
}

std::string FormatNames() {
    return FormatNames([](const OutputFormatInfo&) { return true; });
}

std::string CountUnitNames() {
    std::vector<std::string_view> names;
    for (const CountUnitInfo& unit : kCountUnits) {
        names.push_back(unit.name);
    }
    return Listed(names);
}

std::string SpaceNames() {
    std::vector<std::string_view> names;
    for (const ColorSpaceInfo& space : kColorSpaceTable) {
        names.push_back(space.name);
    }
    return Listed(names);
}

// The digits of the positions, then the names.
std::string DirectionNames() {
    std::vector<std::string_view> names;
    for (const DirectionInfo& direction : Directions()) {
        names.push_back(direction.name);
    }
    // With four directions this begins "0-3, ". The subtraction needs at least one direction, as
    // an unsigned size of 0 would wrap around.
    return "0-" + std::to_string(names.size() - 1) + ", " + Listed(names);
}

// One line of help for each format, its name in a column of its own.
std::string FormatUsage() {
    constexpr std::size_t kNameColumn = 10;
    std::string lines;
    for (const OutputFormatInfo& format : kOutputFormats) {
        std::string name(format.name);
        // Pads the name to 10 characters, or to one more than its length where it is longer, so
        // that at least one blank parts it from the usage: a name of 4 gets 6 blanks, one of 10
        // gets 1.
        name.resize(std::max(kNameColumn, name.size() + 1), ' ');
        lines += "                     " + name + std::string(format.usage) + "\n";
    }
    return lines;
}

// Which of the options that only mean something beside others were given.
struct Given {
    // True for --format plain too, so that a pattern given beside it does not switch the format to
    // the template.
    bool format = false;
    // The first option given that makes a gradient's colours, which --read
    // takes from the input instead.
    std::string_view gradient;
    bool templatePattern = false;
    bool lineEnd = false;
    bool background = false;
    bool countUnit = false;
    // Kept here until the last argument, since the --background it is measured against may come
    // later.
    std::optional<double> readable;
};

// The colour that --first, --last or --background sets; nothing for any other name.
Rgb* ColorNamed(Options& options, std::string_view name) {
    // front() and back() need a stop to be there. ApplyStops keeps that true, as it stores a list
    // only when it has at least kMinStops colors.
    if (name == "--first") {
        return &options.gradient.stops.front();
    }
    if (name == "--last") {
        return &options.gradient.stops.back();
    }
    return name == "--background" ? &options.background : nullptr;
}

constexpr std::string_view kColorSyntax = "six hex digits, optionally after '#'";

// Two to sixteen colours between commas, each as --first takes it.
std::string ApplyStops(std::vector<Rgb>& stops, std::string_view list) {
    // Collected apart and moved over at the end, so that a bad list leaves the stops as they were.
    std::vector<Rgb> colors;
    // Runs until one color past kMaxStops, which is enough to know that there are too many; the
    // rest of a longer list is not read. A bad color within that reach is reported before the
    // count is.
    for (std::size_t start = 0; colors.size() <= kMaxStops;) {
        const std::size_t comma = list.find(',', start);
        // Without another comma, comma is npos and comma - start is at least the length that is
        // left, so substr takes the rest. A doubled comma or one at the end gives an empty item,
        // which goes to ReadHexColor like the others.
        const std::string_view item = list.substr(start, comma - start);
        const std::optional<Rgb> color = ReadHexColor(item);
        if (!color) {
            return "invalid color in --stops: " + Quoted(item) + " (expected " +
                   std::string(kColorSyntax) + ", between commas)";
        }
        colors.push_back(*color);
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    if (colors.size() < kMinStops || colors.size() > kMaxStops) {
        // The exact count is known only up to kMaxStops, as the loop gives up one past it; beyond
        // that the message says "more".
        return "--stops takes 2 to 16 colors, not " +
               (colors.size() > kMaxStops ? std::string("more") : std::to_string(colors.size()));
    }
    stops = std::move(colors);
    return {};
}

// A count of characters: decimal digits only, and no more than any output can be.
std::optional<std::size_t> ReadLength(std::string_view text) {
    // Eighteen digits give at most 10^18 - 1, which a 64-bit size_t holds, so the sum below cannot
    // overflow there.
    constexpr std::size_t kMaxDigits = 18;
    // The empty text is refused first: all_of accepts it, and size() - 1 below would wrap around.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // Leading zeros add nothing to the number.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    // Counted after the zeros are gone, so twenty zeros before "12" still read as 12. For "000"
    // the search finds nothing and returns npos, and the smaller size() - 1 = 2 leaves one "0",
    // which reads as 0.
    if (text.size() > kMaxDigits) {
        return std::nullopt;
    }
    std::size_t value = 0;
    for (const char c : text) {
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return value;
}

// A contrast ratio from 1 to 21, as "4.5" or "4.5:1": digits with at most one
// decimal point.
std::optional<double> ReadRatio(std::string_view text) {
    if (text.ends_with(":1")) {
        text.remove_suffix(2);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        // At most six digits on each side of the point. An empty part passes, as a whole number
        // has no fraction; the test below refuses an empty one where it matters.
        return part.size() <= 6 &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Refuses ".5" for its empty whole part and "4." for its point with nothing after it. "1.2.3"
    // is split at the first point, and its fraction "2.3" fails because it is not all digits.
    if (whole.empty() || !digits(whole) || !digits(fraction) ||
        (point != std::string_view::npos && fraction.empty())) {
        return std::nullopt;
    }
    double ratio = 0;
    for (const char c : whole) {
        ratio = ratio * 10 + (c - '0');
    }
    // For "4.25" the whole part gives 4; then scale is 0.1 and adds 0.2, then 0.01 and adds 0.05.
    double scale = 1;
    for (const char c : fraction) {
        scale /= 10;
        ratio += (c - '0') * scale;
    }
    if (ratio < kLowestContrast || ratio > kHighestContrast) {
        return std::nullopt;
    }
    return ratio;
}

// What --format calls the read text without its colours.
constexpr std::string_view kPlainText = "plain";

// The options that make a gradient's colours, which --read takes from the input.
bool MakesColors(std::string_view name) {
    // Options that fit, check or leave whole the generated text count as well, such as
    // --max-length, --contrast and --no-limits; CheckReading refuses each of them beside --read.
    for (const std::string_view option :
         {"--first", "--last", "--stops", "--direction", "--space", "--mirror", "--readable",
          "--max-length", "--contrast", "--contrast-dark", "--min-contrast", "--no-limits",
          "--preset"}) {
        if (name == option) {
            return true;
        }
    }
    return false;
}

// Applies one option with a value; returns the error, or nothing.
std::string ApplyValue(Options& options, Given& given, std::string_view name,
                       std::string_view value) {
    if (name == "--max-length") {
        Savings& savings = options.gradient.savings;
        // An optional, so that --max-length 0 stays different from no limit at all; CheckTogether
        // tests whether it is there, not its number.
        savings.limit = ReadLength(value);
        if (!savings.limit) {
            return "invalid length for --max-length: " + Quoted(value) +
                   " (expected a number of characters)";
        }
        savings.fit = true;
        return {};
    }
    if (name == "--count-unit") {
        const std::optional<CountUnit> unit = CountUnitNamed(value);
        if (!unit) {
            return "unknown unit for --count-unit: " + Quoted(value) + " (expected " +
                   CountUnitNames() + ")";
        }
        options.gradient.savings.countUnit = *unit;
        given.countUnit = true;
        return {};
    }
    // Both take a ratio but keep it in different places: --min-contrast is complete in Options at
    // once, while --readable waits in Given for the final background.
    if (name == "--min-contrast" || name == "--readable") {
        const std::optional<double> ratio = ReadRatio(value);
        if (!ratio) {
            return "invalid ratio for " + std::string(name) + ": " + Quoted(value) +
                   " (expected a contrast ratio from 1 to 21, such as 4.5)";
        }
        (name == "--readable" ? given.readable : options.minContrast) = ratio;
        return {};
    }
    if (name == "--read") {
        options.read = true;
        options.readFormat = FormatNamed(value);
        // From here on an empty readFormat stands for auto, since any other name without a format
        // is refused.
        if (!options.readFormat && value != "auto") {
            return "unknown format for --read: " + Quoted(value) + " (expected auto, " +
                   FormatNames() + ")";
        }
        return {};
    }
    // Handled before the real formats: it sets plainText and leaves gradient.format as it was.
    // That is why the checks for svg and for a missing pattern ask for plainText beside the
    // format.
    if (name == "--format" && value == kPlainText) {
        options.plainText = true;
        given.format = true;
        return {};
    }
    if (name == "--format") {
        const std::optional<OutputFormatId> format = FormatNamed(value);
        if (!format) {
            return "unknown format for --format: " + Quoted(value) + " (expected " + FormatNames() +
                   ")";
        }
        options.gradient.format = *format;
        given.format = true;
        return {};
    }
    // Written into the output as they stand, so they must be UTF-8 as it is.
    if (name == "--template" || name == "--line-end") {
        // The position found counts from 0 and the message from 1, so a bad first byte is "at byte
        // 1".
        if (const std::optional<std::size_t> bad = FindInvalidUtf8(value)) {
            return "invalid UTF-8 in " + std::string(name) + " at byte " +
                   std::to_string(*bad + 1) + ": " + Quoted(value);
        }
    }
    if (name == "--template") {
        TemplatePattern pattern = ParseTemplatePattern(value);
        if (!pattern.error.empty()) {
            // The error quotes the pattern's own bytes.
            return "invalid pattern for --template: " + Printable(pattern.error);
        }
        options.gradient.userTemplate.pieces = std::move(pattern.pieces);
        given.templatePattern = true;
        return {};
    }
    if (name == "--line-end") {
        options.gradient.userTemplate.lineEnd = value;
        given.lineEnd = true;
        return {};
    }
    if (name == "--stops") {
        options.overrides.stops = true;
        return ApplyStops(options.gradient.stops, value);
    }
    if (name == "--preset") {
        options.preset = value;
        return value.empty() ? "--preset needs a name (see --list-presets)" : std::string();
    }
    if (name == "--space") {
        const std::optional<ColorSpace> space = ColorSpaceFromName(value);
        if (!space) {
            return "invalid color space for --space: " + Quoted(value) + " (expected " +
                   SpaceNames() + ")";
        }
        options.gradient.colorSpace = *space;
        options.overrides.space = true;
        return {};
    }
    if (Rgb* slot = ColorNamed(options, name)) {
        const std::optional<Rgb> color = ReadHexColor(value);
        if (!color) {
            return "invalid color for " + std::string(name) + ": " + Quoted(value) + " (expected " +
                   std::string(kColorSyntax) + ")";
        }
        *slot = *color;
        // One branch serves three options, so each flag keeps what an earlier option set: after
        // --first and then --last both overrides are true.
        options.overrides.first = options.overrides.first || name == "--first";
        options.overrides.last = options.overrides.last || name == "--last";
        given.background = given.background || name == "--background";
        return {};
    }
    if (name == "--direction") {
        const std::optional<GradientDirection> direction = DirectionNamed(value);
        if (!direction) {
            return "invalid direction for --direction: " + Quoted(value) + " (expected " +
                   DirectionNames() + ")";
        }
        // No override is noted, as a preset carries stops, space and mirror but no direction.
        options.gradient.direction = *direction;
        return {};
    }
    // TakesValue names an option that has no case above.
    return "unknown option " + Quoted(name);
}

// Must name the same options as ApplyValue. A name missing here never reaches its case there and
// is reported as unknown; one that is only here takes its value first and is then refused.
bool TakesValue(std::string_view name) {
    return name == "--first" || name == "--last" || name == "--stops" || name == "--direction" ||
           name == "--space" || name == "--format" || name == "--template" ||
           name == "--line-end" || name == "--background" || name == "--max-length" ||
           name == "--min-contrast" || name == "--readable" || name == "--count-unit" ||
           name == "--preset" || name == "--read";
}

// The options without a value, and what each one turns on.
bool* FlagOf(Options& options, std::string_view name) {
    // The pointer leads into options, so the caller sets the flag through it. nullptr means that
    // the name is no flag, and the caller then asks TakesValue.
    Savings& savings = options.gradient.savings;
    if (name == "--no-limits") {
        return &options.noLimits;
    }
    if (name == "--mirror") {
        return &options.gradient.mirror;
    }
    if (name == "--page") {
        return &options.page;
    }
    if (name == "--transparent") {
        return &options.transparent;
    }
    if (name == "--help" || name == "-h") {
        return &options.help;
    }
    if (name == "--version") {
        return &options.version;
    }
    if (name == "--merge") {
        return &savings.merge;
    }
    if (name == "--plain-blanks") {
        return &savings.plainBlanks;
    }
    if (name == "--keep-spaces") {
        return &savings.keepSpaces;
    }
    if (name == "--count") {
        return &options.count;
    }
    if (name == "--contrast") {
        return &options.contrast;
    }
    if (name == "--contrast-dark") {
        return &options.contrastDark;
    }
    if (name == "--list-presets") {
        return &options.listPresets;
    }
    for (const TextStyleInfo& style : kTextStyles) {
        // Compares the name after the dashes, so "--bold" is looked up as "bold". starts_with has
        // to come first: "-=x" gives the name "-", and substr(2) of one character would throw
        // std::out_of_range.
        if (name.starts_with("--") && name.substr(2) == style.name) {
            return &(options.gradient.styles.*style.style);
        }
    }
    return nullptr;
}

// The options that only mean something beside others. A pattern alone chooses
// the template format.
// --read and what goes with it.
std::string CheckReading(const Options& options, const Given& given) {
    // The format as the options left it: CheckTogether calls this before a pattern alone switches
    // it to the template.
    const OutputFormatId format = options.gradient.format;
    if (options.plainText && !options.read) {
        return "--format plain goes with --read";
    }
    if (!options.read) {
        return {};
    }
    // Holds the first such option in the order written, so "--space hsv --first 000000 --read
    // auto" is answered with --space.
    if (!given.gradient.empty()) {
        return std::string(given.gradient) +
               " does not go with --read, which takes the colors from the input";
    }
    if (options.readFormat == OutputFormatId::Template && !given.templatePattern) {
        return "--read template needs --template PATTERN";
    }
    if (options.plainText && options.page) {
        return "--page does not go with --format plain";
    }
    if (!options.plainText && format == OutputFormatId::Svg) {
        return "--format svg draws the window's 14 lines and does not go with --read";
    }
    return {};
}

// The first style option given, as the user wrote it; none where none is.
std::string StyleGiven(const TextStyles& styles) {
    for (const TextStyleInfo& style : kTextStyles) {
        // The table's order decides which of several styles is named in the message.
        if (styles.*style.style) {
            return "--" + std::string(style.name);
        }
    }
    return {};
}

// Returns the first broken rule, or nothing, and completes options on the way: a pattern alone
// selects the template format, --contrast-dark turns contrast on, and --readable is joined with
// its background. The order matters, since later rules read what earlier steps settled.
std::string CheckTogether(Options& options, const Given& given) {
    if (std::string error = CheckReading(options, given); !error.empty()) {
        return error;
    }
    const std::string style = StyleGiven(options.gradient.styles);
    if (!style.empty() && options.read) {
        return style + " does not go with --read, which writes the text as it reads it";
    }
    OutputFormatId& format = options.gradient.format;
    // Has to come before isTemplate and name are taken, which later rules and messages use.
    // "--template P" alone selects the template here; "--format font --template P" keeps its
    // format and is refused below, unless --read template uses the pattern.
    if (given.templatePattern && !given.format) {
        format = OutputFormatId::Template;
    }
    const bool isTemplate = format == OutputFormatId::Template;
    const std::string name(InfoOf(format).name);
    if (isTemplate && !given.templatePattern && !options.plainText) {
        return "--format template needs --template PATTERN";
    }
    // A template that is read has a pattern and a line end of its own, so both options are allowed
    // then, whatever the output format is.
    const bool readsTemplate = options.readFormat == OutputFormatId::Template;
    if (given.lineEnd && !InfoOf(format).userLineEnd && !readsTemplate) {
        return "--line-end goes with --format " +
               FormatNames([](const OutputFormatInfo& each) { return each.userLineEnd; }) +
               ", not " + name;
    }
    if (given.countUnit && !options.count && !options.gradient.savings.limit) {
        return "--count-unit goes with --count or --max-length";
    }
    // A pattern read is the pattern the output is written in, where that is a template too.
    if (!isTemplate && given.templatePattern && !readsTemplate) {
        return "--template goes with --format template, not " + name;
    }
    if (!style.empty() && StylesOf(format).place == StylePlace::None) {
        return style + " goes with a format that has styles, not " + name;
    }
    if (options.page && !InfoOf(format).html) {
        return "--page needs an HTML format (" +
               FormatNames([](const OutputFormatInfo& each) { return each.html; }) + "), not " +
               name;
    }
    const bool picture = format == OutputFormatId::Svg;
    // The dark mode's figures come with the others.
    options.contrast = options.contrast || options.contrastDark;
    // Taken after contrast has picked up contrastDark, so that --contrast-dark alone also gives
    // --background a use.
    const bool checked = options.contrast || options.minContrast || given.readable;
    if (given.background && !options.page && !picture && !checked) {
        return "--background is the color of a page or a picture and goes with --page, "
               "--format svg, --contrast, --min-contrast or --readable";
    }
    if (given.readable) {
        // The background is final here, so "--readable 4.5 --background 202020" and the reverse
        // order give the same pair. Without --background the color already in options is used.
        options.gradient.readable = Readability{options.background, *given.readable};
    }
    if (options.transparent && !picture) {
        return "--transparent goes with --format svg, not " + name;
    }
    // A picture lets --background pass the rule above, so this pair needs a rule of its own.
    if (options.transparent && given.background) {
        return "--transparent leaves out the background that --background sets";
    }
    if (picture && options.noLimits) {
        return "--format svg draws the window's 14 lines and does not go with --no-limits";
    }
    return {};
}

// The list of formats, the default colors and the dark background come from tables and constants
// and follow a change there. The rest is plain text to be kept in step by hand, such as the 14
// lines of 47, the two to sixteen stops and the names of directions, spaces and count units.
std::string UsageText() {
    return "Usage: hueloom-html [OPTION]... [FILE]\n"
           "Writes the text of FILE, or of standard input when FILE is '-' or absent,\n"
           "with every character in its own color on a gradient from the first color to\n"
           "the last. Lines are wrapped as the window's text box wraps them, and the first\n"
           "14 of them are taken, as the window takes them.\n"
           "\n"
           "  --first HEX      first color, six hex digits, '#' allowed (default " +
           HexColor(kDefaultFirstColor) +
           ")\n"
           "  --last HEX       last color (default " +
           HexColor(kDefaultLastColor) +
           ")\n"
           "  --stops C1,C2,...\n"
           "                   two to sixteen colors, spaced evenly along the gradient;\n"
           "                   --first and --last set the first and the last of them\n"
           "  --direction D    0 or diagonal-up (default), 1 or diagonal-down,\n"
           "                   2 or left-to-right, 3 or top-to-bottom\n"
           "  --space NAME     how the colors between two stops are mixed: rgb (default,\n"
           "                   the integer formula), hsv, hsv-long, oklab or oklch\n"
           "  --mirror         run there and back: first to last color and back again\n"
           "  --preset NAME    the stops, space and mirror of a preset, built in or the\n"
           "                   user's (in $XDG_CONFIG_HOME/Hueloom/presets); --first,\n"
           "                   --last, --stops, --space and --mirror change them\n"
           "  --list-presets   list the presets, built in then the user's, and exit\n"
           "  --format F       how each character is written:\n" +
           FormatUsage() +
           "  --template P     each character as P: {c} the character (once), {RRGGBB}\n"
           "                   or {rrggbb} its color, {r} {g} {b} in decimal, {H1} to\n"
           "                   {H6} or {h1} to {h6} one hex digit of it, {{ and }}\n"
           "                   braces; chooses --format template. The game codes as a\n"
           "                   template: "
           "'\u00A7x\u00A7{H1}\u00A7{H2}\u00A7{H3}\u00A7{H4}\u00A7{H5}\u00A7{H6}{c}'\n"
           "                   or '&x&{h1}&{h2}&{h3}&{h4}&{h5}&{h6}{c}'\n"
           "  --line-end T     what the template and MiniMessage formats write after each\n"
           "                   line (default a line feed; '<newline>' for MiniMessage on\n"
           "                   one line); T is taken as it is, so write $'<br>\\n' in bash\n"
           "  --read F         read colored text instead of making a gradient: FILE is\n"
           "                   in format F, one of --format's or auto, which finds any\n"
           "                   of them and the usual <font color=...>, <span style=...>,\n"
           "                   [color=...], <color:...> and <gradient:...> of other\n"
           "                   tools; its characters are written again in their own\n"
           "                   colors, in --format's format, every line whole, or as\n"
           "                   the text alone with --format plain. Markup that is no\n"
           "                   color stays text, with a warning\n"
           "  --page           font or span as a complete HTML page: UTF-8, monospace,\n"
           "                   spaces kept\n"
           "  --background HEX the background color of the page or the picture (default " +
           HexColor(kDefaultBackgroundColor) +
           ",\n"
           "                   as in the window)\n"
           "  --transparent    an SVG picture without a background\n"
           "  --no-limits      take every line whole, not only 14 wrapped lines of 47\n"
           "  --merge          one element for neighbours of a line that share a color\n"
           "  --plain-blanks   no element for a space, only the space itself\n"
           "  --keep-spaces    in HTML, write the spaces a browser would collapse as &nbsp;\n"
           "  --bold, --italic, --underline, --strike\n"
           "                   write the text bold, italic, underlined or struck through,\n"
           "                   each in the format's own syntax, kept under every color\n"
           "                   change and counted in the length\n"
           "  --max-length N   fit the output into N characters (code points): the\n"
           "                   smallest step n such that one color every n characters,\n"
           "                   neighbours merged, is short enough\n"
           "  --count          print only the length of the output, in characters\n"
           "  --count-unit U   count --max-length and --count in chars (code points, the\n"
           "                   default; forums), utf16 (UTF-16 units, as web forms'\n"
           "                   maxlength and JavaScript count: an emoji is 2) or bytes\n"
           "                   (UTF-8; IRC, many databases)\n"
           "  --contrast       print, instead of the output, how many characters are below\n"
           "                   the --min-contrast ratio (default 3:1) against --background,\n"
           "                   and the lowest ratio (WCAG 2; spaces and tabs not counted)\n"
           "  --contrast-dark  the same, also against a dark mode's background (" +
           HexColor(kDarkModeBackground) +
           ")\n"
           "  --min-contrast R fail, with status 4 and without output, when a character is\n"
           "                   below the ratio R (1 to 21, such as 4.5)\n"
           "  --readable R     move each color below R against --background along OKLCh's\n"
           "                   lightness, its hue kept, until it reaches R\n"
           "  -h, --help       show this help and exit\n"
           "  --version        show the version and exit\n"
           "  --               end of options: the next argument is FILE\n"
           "\n"
           "Exit status: 0 on success; 1 on unreadable or non-UTF-8 input, input that\n"
           "changed while read, too little memory or a failed write; 2 on a bad option\n"
           "or an unknown preset; 3 when the output cannot fit --max-length (and nothing\n"
           "is written); 4 when a character is below --min-contrast.\n";
}

} // namespace

ParsedOptions ParseOptions(std::span<const std::string_view> arguments) {
    ParsedOptions parsed;
    Options& options = parsed.options;
    Given given;
    bool optionsEnded = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        // Only the first "--" ends the options; a second one is taken as the file name.
        if (argument == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        // A lone "-" is a file name, the one for standard input. After "--" a name such as
        // "-notes.txt" gets here too.
        if (optionsEnded || !argument.starts_with('-') || argument == "-") {
            // An empty inputPath means that no file was named yet. That is why an empty file name
            // is refused below: if it were accepted, a second name could follow it unnoticed.
            if (!options.inputPath.empty()) {
                parsed.error =
                    "unexpected argument " + Quoted(argument) + " (only one file is read)";
                return parsed;
            }
            options.inputPath = argument;
            if (options.inputPath.empty()) {
                parsed.error = "the file name is empty";
                return parsed;
            }
            continue;
        }
        // The first '=' splits, so "--line-end=a=b" has the value "a=b". Without one, equals is
        // npos and substr gives the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        // The name is kept without its value, as the message shows it. It is a view of the
        // argument's own bytes, which outlive given.
        if (given.gradient.empty() && MakesColors(name)) {
            given.gradient = name;
        }
        if (bool* flag = FlagOf(options, name)) {
            if (equals != std::string_view::npos) {
                parsed.error = "option " + std::string(name) + " takes no value";
                return parsed;
            }
            *flag = true;
        } else if (TakesValue(name)) {
            std::string_view value;
            // An empty value after '=' is still a value: "--line-end=" passes an empty text on,
            // while "--line-end" as the last argument is an error.
            if (equals != std::string_view::npos) {
                value = argument.substr(equals + 1);
            } else if (index + 1 < arguments.size()) {
                // Takes the next argument whatever it looks like, so in "--line-end --" the dashes
                // are the value and end no options. Moving index keeps the loop from reading it
                // again.
                value = arguments[++index];
            } else {
                parsed.error = "option " + std::string(name) + " needs a value";
                return parsed;
            }
            parsed.error = ApplyValue(options, given, name, value);
            if (!parsed.error.empty()) {
                return parsed;
            }
        } else {
            parsed.error = "unknown option " + Quoted(argument);
            return parsed;
        }
    }
    // At the first option of "--count-unit utf16 --count" this check would still fail; after the
    // last one it passes.
    parsed.error = CheckTogether(options, given);
    return parsed;
}

// Made on first use: the program has no static initialisers, which would
// lengthen every start-up.
std::string_view Usage() {
    // The view returned points into this static string and so stays valid after the call; a view
    // of UsageText()'s own result would dangle as soon as the temporary is gone.
    static const std::string usage = UsageText();
    return usage;
}

} // namespace hueloom::cli
