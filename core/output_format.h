#pragma once

#include "core/rgb.h"
#include "core/template_pattern.h"
#include "core/template_side.h"
#include "core/text_styles.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

namespace hueloom {

// The formats the output can be written in; Font is the default.
enum class OutputFormatId {
    Font,
    Span,
    BBCode,
    Codes,
    Ansi,
    Template,
    Svg,
    Section,
    Ampersand,
    MiniMessage,
    MiniMessageGradient,
};
// A new id goes last, and becomes the last here.
inline constexpr OutputFormatId kLastOutputFormat = OutputFormatId::MiniMessageGradient;

// How a format spells a coloured character and a line end. The walk over the
// block knows nothing else of the format: it caches each colour's opening once
// and writes opening, character bytes (unchanged) and closing. A spelling says:
//   kOpeningSize      bytes of each opening;
//   Opening(color, out)  writes the opening of `color` to out[0, kOpeningSize);
//   kClosing, kLineEnd   the fixed texts after each character and each line.
// The sizes are known when the walk is compiled, so that each piece is a few
// moves rather than a call: that is what keeps the writer fast.
//
// A spelling whose texts vary says so, and then kOpeningSize (and
// kClosingSize) are the room the texts take at most, still copied in one
// fixed step, after which the writer moves on by the text's own size:
//   kOpeningVaries    Opening returns the bytes it wrote;
//   kClosingVaries    Closing(color, out) writes the closing of `color` to
//                     out[0, kClosingSize) and returns its bytes;
//   LineEnd()         instead of kLineEnd, from the spelling's own value;
//   Shown(character)  what a character is written as, when not itself; the
//                     view it returns is read before the next call;
//   LineStart(line, out)  writes what comes before line `line` (from 0) to
//                     out[0, kLineStartSize) and returns its bytes;
//   kWholeLine        the spelling colours a whole line at once from its
//                     characters' colours, and is written by its own writer.
// Every spelling says how it writes the text styles, in kStyles (a
// StyleSyntax); which styles a request has is known only when it runs.
//
// Every spelling also says how it keeps the text inert where characters share
// an element (the savings' merged runs): alone between its element's tags a
// character is text to every reader, but neighbours could spell a tag, a
// link or a code together. So each spelling has
//   kInRun            a RunSafety: the bytes a run writes otherwise, and the
//                     texts that end a run (a character holding one is the
//                     last of its element, which closes after it).

// A byte that a run writes as another text.
struct Escape {
    char byte;
    std::string_view as;
};

struct RunSafety {
    std::span<const Escape> escapes;
    std::span<const std::string_view> endsRun;
};

// HTML's own spelling of the three characters that could start markup.
inline constexpr std::array<Escape, 3> kHtmlEscapes = {
    {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}}};
inline constexpr RunSafety kHtmlRun{kHtmlEscapes, {}};

// The styles of each family of formats.
inline constexpr StyleSyntax kHtmlStyles{
    StylePlace::AroundLine, {"<b>", "<i>", "<u>", "<s>"}, {"</b>", "</i>", "</u>", "</s>"}};
inline constexpr StyleSyntax kBBCodeStyles{
    StylePlace::AroundLine, {"[b]", "[i]", "[u]", "[s]"}, {"[/b]", "[/i]", "[/u]", "[/s]"}};
inline constexpr StyleSyntax kAmpersandStyles{StylePlace::AfterColor, {"&l", "&o", "&n", "&m"}};
inline constexpr StyleSyntax kSectionStyles{StylePlace::AfterColor,
                                            {"\u00A7l", "\u00A7o", "\u00A7n", "\u00A7m"}};
inline constexpr StyleSyntax kMiniMessageStyles{
    StylePlace::AroundLine,
    {"<bold>", "<italic>", "<underlined>", "<strikethrough>"},
    {"</bold>", "</italic>", "</underlined>", "</strikethrough>"}};
// SGR 1, 3, 4 and 9; the reset at each line's end ends them.
inline constexpr StyleSyntax kAnsiStyles{
    StylePlace::AroundLine, {"\x1b[1m", "\x1b[3m", "\x1b[4m", "\x1b[9m"}, {}};
// A tspan of its own for each, as decorations of nested tspans add up.
inline constexpr StyleSyntax kSvgStyles{
    StylePlace::AroundLine,
    {"<tspan font-weight=\"bold\">", "<tspan font-style=\"italic\">",
     "<tspan text-decoration=\"underline\">", "<tspan text-decoration=\"line-through\">"},
    {"</tspan>", "</tspan>", "</tspan>", "</tspan>"}};

inline constexpr std::string_view kUpperHexDigits = "0123456789ABCDEF";
inline constexpr std::string_view kLowerHexDigits = "0123456789abcdef";

// Writes `color` as six hex digits, upper- or lower-case, to `out`.
char* WriteHexColor(Rgb color, bool upper, char* out);
// Writes `value` in decimal, without padding, to `out`.
char* WriteDecimal(std::uint8_t value, char* out);

// An opening of fixed text, the colour in hex, and fixed text again.
template <const std::string_view& Before, bool Upper, const std::string_view& After>
struct HexOpening {
    static constexpr std::size_t kOpeningSize = Before.size() + 6 + After.size();

    static void Opening(Rgb color, std::array<char, kOpeningSize>& out) {
        char* end = std::copy(Before.begin(), Before.end(), out.data());
        end = WriteHexColor(color, Upper, end);
        std::copy(After.begin(), After.end(), end);
    }
};

inline constexpr std::string_view kFontOpen = "<font color=";
inline constexpr std::string_view kFontAfterColor = ">";
inline constexpr std::string_view kSpanOpen = "<span style=\"color:#";
inline constexpr std::string_view kSpanAfterColor = "\">";
inline constexpr std::string_view kBBCodeOpen = "[color=#";
inline constexpr std::string_view kBBCodeAfterColor = "]";
inline constexpr std::string_view kCodesOpen = "&#";
inline constexpr std::string_view kNothing = "";
inline constexpr std::string_view kNumberSign = "#";

// "<font color=RRGGBB>c</font>", "<BR>" after each line: no number sign, no
// quotation marks, upper-case digits.
struct FontSpelling : HexOpening<kFontOpen, true, kFontAfterColor> {
    static constexpr std::string_view kClosing = "</font>";
    static constexpr std::string_view kLineEnd = "<BR>";
    static constexpr RunSafety kInRun = kHtmlRun;
    static constexpr StyleSyntax kStyles = kHtmlStyles;
};

// "<span style="color:#rrggbb">c</span>", "<br>": valid HTML5; a character
// closed at once needs no escaping, a run does.
struct SpanSpelling : HexOpening<kSpanOpen, false, kSpanAfterColor> {
    static constexpr std::string_view kClosing = "</span>";
    static constexpr std::string_view kLineEnd = "<br>";
    static constexpr RunSafety kInRun = kHtmlRun;
    static constexpr StyleSyntax kStyles = kHtmlStyles;
};

// BBCode has no escape; a "[" followed at once by "[/color]" starts no tag.
inline constexpr std::array<std::string_view, 1> kBBCodeTagStart = {"["};
// Chats have no escape either; a code's sign followed at once by the next
// code forms none. Servers that take "&" codes hand them on as "§" codes.
inline constexpr std::array<std::string_view, 2> kChatCodeSigns = {"&", "\u00A7"};

// "[color=#RRGGBB]c[/color]" and a line feed, as forums take it.
struct BBCodeSpelling : HexOpening<kBBCodeOpen, true, kBBCodeAfterColor> {
    static constexpr std::string_view kClosing = "[/color]";
    static constexpr std::string_view kLineEnd = "\n";
    static constexpr RunSafety kInRun{{}, kBBCodeTagStart};
    static constexpr StyleSyntax kStyles = kBBCodeStyles;
};

// "&#RRGGBBc", the colour codes of game-server chats: nothing closes a code.
struct CodesSpelling : HexOpening<kCodesOpen, true, kNothing> {
    static constexpr std::string_view kClosing = "";
    static constexpr std::string_view kLineEnd = "\n";
    static constexpr RunSafety kInRun{{}, kChatCodeSigns};
    static constexpr StyleSyntax kStyles = kAmpersandStyles;
};

// "ESC[38;2;R;G;Bm" then the character, for a terminal; the colours are reset
// at each line's end. Every control character of the text (C0 but tab, DEL,
// C1) is written as U+FFFD, so that a text can never drive the terminal.
struct AnsiSpelling {
    static constexpr std::string_view kOpen = "\x1b[38;2;";
    static constexpr std::size_t kOpeningSize = kOpen.size() + 3 * 3 + 2 + 1;
    static constexpr bool kOpeningVaries = true;
    static constexpr std::string_view kClosing = "";
    static constexpr std::string_view kLineEnd = "\x1b[0m\n";
    // The controls are gone already; the rest is text to a terminal.
    static constexpr RunSafety kInRun{};
    static constexpr StyleSyntax kStyles = kAnsiStyles;

    static std::size_t Opening(Rgb color, std::array<char, kOpeningSize>& out);
    // Printable ASCII, most of any text, is settled inline.
    static std::string_view Shown(std::string_view character) {
        if (character.size() == 1) {
            const auto byte = static_cast<unsigned char>(character[0]);
            if (byte >= 0x20 && byte != 0x7F) {
                return character;
            }
        }
        return ShownChecked(character);
    }

private:
    static std::string_view ShownChecked(std::string_view character);
};

inline constexpr std::string_view kTspanOpen = "<tspan fill=\"#";

// One "<text>" a line on the preview's grid, each character in
// "<tspan fill="#rrggbb">c</tspan>", for the inside of an SVG document
// (core/svg_picture.h). Blanks are kept, and a character is written as XML
// text, so that nothing typed can become markup.
struct SvgSpelling : HexOpening<kTspanOpen, false, kSpanAfterColor> {
    static constexpr std::string_view kClosing = "</tspan>";
    // Every character is XML text already, alone or in a run (Shown).
    static constexpr RunSafety kInRun{};
    static constexpr StyleSyntax kStyles = kSvgStyles;
    static constexpr std::string_view kLineEnd = "</text>\n";
    static constexpr std::size_t kLineStartSize = 64;

    static std::size_t LineStart(int line, std::array<char, kLineStartSize>& out);
    static std::string_view Shown(std::string_view character);
};

// A code before the "x" and before each of the six digits: "§x§R§R§G§G§B§B".
template <const std::string_view& Code, bool Upper> struct PerDigitOpening {
    static constexpr std::size_t kOpeningSize = (Code.size() + 1) * 7;

    static void Opening(Rgb color, std::array<char, kOpeningSize>& out) {
        std::array<char, 6> hex;
        WriteHexColor(color, Upper, hex.data());
        char* end = std::copy(Code.begin(), Code.end(), out.data());
        *end++ = 'x';
        for (const char digit : hex) {
            end = std::copy(Code.begin(), Code.end(), end);
            *end++ = digit;
        }
    }
};

inline constexpr std::string_view kSectionSign = "\u00A7";
inline constexpr std::string_view kAmpersand = "&";
inline constexpr std::string_view kMiniMessageOpen = "<#";
inline constexpr std::string_view kMiniMessageAfterColor = ">";

// U+FFFD, written for a character that the format has no way to write.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The game's client reads every "§" of a text as the start of a code, and has
// no way to write one that shows: a typed "§" is written as U+FFFD, so that
// the text never turns into a code. Inline, as it is asked of every character.
inline std::string_view WithoutSectionSign(std::string_view character) {
    return character == kSectionSign ? kReplacementCharacter : character;
}

// "§x§R§R§G§G§B§B" before each character, the game's own hex form.
struct SectionSpelling : PerDigitOpening<kSectionSign, true> {
    static constexpr std::string_view kClosing = "";
    static constexpr std::string_view kLineEnd = "\n";
    // No "§" is left to start a code.
    static constexpr RunSafety kInRun{};
    static constexpr StyleSyntax kStyles = kSectionStyles;
    static std::string_view Shown(std::string_view character) {
        return WithoutSectionSign(character);
    }
};

// "&x&r&r&g&g&b&b", as servers' configuration files write it. Their reader
// turns "&" and a code character into a code, so a typed "&" ends its run:
// what follows it is a colour code, never the typed text.
struct AmpersandSpelling : PerDigitOpening<kAmpersand, false> {
    static constexpr std::string_view kClosing = "";
    static constexpr std::string_view kLineEnd = "\n";
    static constexpr RunSafety kInRun{{}, kChatCodeSigns};
    static constexpr StyleSyntax kStyles = kAmpersandStyles;
    static std::string_view Shown(std::string_view character) {
        return WithoutSectionSign(character);
    }
};

// MiniMessage's reader takes "\<" for a "<" that opens no tag (marks joined
// to it or not), and "\\" for a backslash (one before a tag would hide the
// tag). A character that starts with neither of those nor the section
// sign's first byte is itself, which is settled inline; the rest out of line.
std::string_view MiniMessageEscaped(std::string_view character);
inline std::string_view MiniMessageShown(std::string_view character) {
    const char lead = character.front();
    if (lead != '<' && lead != '\\' && lead != kSectionSign.front()) {
        return character;
    }
    return MiniMessageEscaped(character);
}

// "<#rrggbb>" before each character; a colour holds until the next. A line
// ends as the user says (a line feed, or "<newline>" for a single line).
struct MiniMessageSpelling : HexOpening<kMiniMessageOpen, false, kMiniMessageAfterColor> {
    std::string_view lineEnd;
    static constexpr std::string_view kClosing = "";
    // Shown has escaped every "<" and backslash already.
    static constexpr RunSafety kInRun{};
    static constexpr StyleSyntax kStyles = kMiniMessageStyles;
    std::string_view LineEnd() const { return lineEnd; }
    static std::string_view Shown(std::string_view character) {
        return MiniMessageShown(character);
    }
};

// "<gradient:#first:#last>text</gradient>" a line: the server works out the
// colours between the line's two ends (and the stops inside it). The opening
// is a colour's "#rrggbb", which the line's writer puts into the tag.
struct MiniMessageGradientSpelling : HexOpening<kNumberSign, false, kNothing> {
    std::string_view lineEnd;
    static constexpr bool kWholeLine = true;
    static constexpr std::string_view kClosing = "";
    static constexpr RunSafety kInRun{};
    // Inside each line's tag.
    static constexpr StyleSyntax kStyles = kMiniMessageStyles;
    std::string_view LineEnd() const { return lineEnd; }
    static constexpr std::string_view kTagOpen = "<gradient:";
    static constexpr std::string_view kTagClose = "</gradient>";
    static std::string_view Shown(std::string_view character) {
        return MiniMessageShown(character);
    }
};

// The user's pattern around each character and the user's line end; each
// side of {c} is filled in once per colour.
class TemplateSpelling {
public:
    static constexpr std::size_t kOpeningSize = kTemplateSideRoom;
    static constexpr std::size_t kClosingSize = kTemplateSideRoom;
    static constexpr bool kOpeningVaries = true;
    static constexpr bool kClosingVaries = true;
    // What the reader of the user's pattern takes for markup is the user's to know.
    static constexpr RunSafety kInRun{};
    // The user's pattern is all there is.
    static constexpr StyleSyntax kStyles{};

    explicit TemplateSpelling(const UserTemplate& user)
        : m_user(user), m_opening(user.pieces, false), m_closing(user.pieces, true) {}

    std::size_t Opening(Rgb color, std::array<char, kOpeningSize>& out) const {
        return m_opening.Fill(color, out);
    }
    std::size_t Closing(Rgb color, std::array<char, kClosingSize>& out) const {
        return m_closing.Fill(color, out);
    }
    std::string_view LineEnd() const { return m_user.lineEnd; }

private:
    const UserTemplate& m_user;
    TemplateSide m_opening;
    TemplateSide m_closing;
};

// The texts of a row that a window shows are found by Qt's lupdate through
// this marker; core/ itself never includes Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
#ifndef QT_TRANSLATE_NOOP3
#define QT_TRANSLATE_NOOP3(context, text, comment)                                                 \
    { text, comment }
#endif

// A text to translate, with the comment that tells its translations apart
// where the same English takes more than one.
struct TranslatableText {
    const char* source = nullptr;
    const char* comment = nullptr;
};

// One row per format, from which everything else that names it is derived:
// the name the user gives it (--format, and the settings), whether it is HTML
// (and so can stand in a page), hueloom-html's help line, and, for a format
// the window offers, the item of Settings > Output and the view's caption. A
// caption is two pieces, the format's name drawn in green and the rest, each
// looked up in the view's translation context; a piece that is the same in
// every language is plain text.
struct OutputFormatInfo {
    OutputFormatId id;
    std::string_view name;
    bool html;
    std::string_view usage;
    const char* menuText = nullptr; // none: only hueloom-html writes it
    const char* captionName = nullptr;
    const char* captionRest = nullptr;
    // The rest after the name for a copy over the length limit.
    TranslatableText captionOver = {};
    // The submenu of Settings > Output the item stands in, if any; its items
    // are choices of the one group all the same.
    const char* menuGroup = nullptr;
    // Whether the user may choose what follows each line (--line-end).
    bool userLineEnd = false;
};

inline constexpr const char* kHtmlCopied =
    //: Follows "HTML" in the view's caption, so it starts with a blank.
    QT_TRANSLATE_NOOP("hueloom::CViewDialog", " code has been copied to the Clipboard!");
// One format's name (HTML, BBCode), as the Russian verb agrees with it.
inline constexpr TranslatableText kOneCopiedOver =
    //: Follows "HTML" or "BBCode"; %1 is how many characters over, %2 the limit.
    QT_TRANSLATE_NOOP3("hueloom::CViewDialog", " copied, %1 over the limit of %2", "one format");

inline constexpr const char* kOneCopied =
    //: Follows "BBCode", drawn in another colour; starts with a blank.
    QT_TRANSLATE_NOOP("hueloom::CViewDialog", " has been copied to the Clipboard!");
inline constexpr const char* kCodesCopied =
    //: Follows "Chat codes", drawn in another colour; starts with a blank.
    QT_TRANSLATE_NOOP("hueloom::CViewDialog", " have been copied to the Clipboard!");
inline constexpr TranslatableText kCodesCopiedOver =
    //: Follows "Chat codes"; %1 is how many characters over, %2 the limit.
    QT_TRANSLATE_NOOP3("hueloom::CViewDialog", " copied, %1 over the limit of %2", "chat codes");

// The submenu of Settings > Output for the game servers' dialects.
inline constexpr const char* kGameChat = "&Game chat";

// In the order of Settings > Output; the first is the default.

inline constexpr std::array<OutputFormatInfo, 11> kOutputFormats = {{
    {OutputFormatId::Font, "font", true, "HTML <font color=RRGGBB>c</font>, <BR> (default)",
     "HTML &font", "HTML", kHtmlCopied, kOneCopiedOver},
    // Both HTML formats keep the caption of HTML.
    {OutputFormatId::Span, "span", true, "HTML <span style=\"color:#rrggbb\">c</span>, <br>",
     "HTML &span", "HTML", kHtmlCopied, kOneCopiedOver},
    {OutputFormatId::BBCode, "bbcode", false, "forum BBCode [color=#RRGGBB]c[/color]", "&BBCode",
     "BBCode", kOneCopied, kOneCopiedOver},
    {OutputFormatId::Codes, "codes", false, "chat color codes &#RRGGBBc", "&Chat codes",
     //: Colour codes of game-server chats; drawn first, in green.
     QT_TRANSLATE_NOOP("hueloom::CViewDialog", "Chat codes"), kCodesCopied, kCodesCopiedOver},
    {OutputFormatId::Ansi, "ansi", false, "24-bit color escapes, to show in a terminal"},
    {OutputFormatId::Template,
     "template",
     false,
     "the pattern of --template",
     nullptr,
     nullptr,
     nullptr,
     {},
     nullptr,
     true},
    {OutputFormatId::Svg, "svg", false,
     "an SVG picture: one line of text a row, each\n"
     "                               character in its color, the text as its title"},
    // A typed section sign shows as U+FFFD in the game dialects: the game has
    // no way to show one.
    {OutputFormatId::Section, "section", false,
     "game codes \u00A7x\u00A7R\u00A7R\u00A7G\u00A7G\u00A7B\u00A7Bc", "&Minecraft \u00A7x",
     //: The game's per-digit colour codes; drawn first, in green.
     QT_TRANSLATE_NOOP("hueloom::CViewDialog", "\u00A7x codes"), kCodesCopied, kCodesCopiedOver,
     kGameChat},
    // "&&" is the ampersand itself, and "&x" its letter.
    {OutputFormatId::Ampersand, "ampersand", false, "the same as &x&r&r&g&g&b&bc, for config files",
     "Minecraft &&&x",
     //: The per-digit colour codes of configuration files; drawn first, in green.
     QT_TRANSLATE_NOOP("hueloom::CViewDialog", "&x codes"), kCodesCopied, kCodesCopiedOver,
     kGameChat},
    {OutputFormatId::MiniMessage, "minimessage", false, "MiniMessage <#rrggbb>c", "M&iniMessage",
     "MiniMessage", kOneCopied, kOneCopiedOver, kGameChat, true},
    {OutputFormatId::MiniMessageGradient, "minimessage-gradient", false,
     "one <gradient:#a:#b>line</gradient> a\n"
     "                               line: far shorter, but the server works out\n"
     "                               the colors between the line's two ends",
     "MiniMessage &gradient", "<gradient>",
     //: Follows "<gradient>": the server, not Hueloom, works out the colours
     //: between each line's ends. Starts with a blank; at most 38 characters.
     QT_TRANSLATE_NOOP("hueloom::CViewDialog", " copied; the server mixes the middle."),
     kOneCopiedOver, kGameChat, true},
}};

// Every id has its row, at the id's position; a format the window offers has
// its item and all pieces of its caption.
static_assert([] {
    for (std::size_t i = 0; i < kOutputFormats.size(); ++i) {
        const OutputFormatInfo& row = kOutputFormats[i];
        const bool offered = row.menuText != nullptr;
        if (static_cast<std::size_t>(row.id) != i || offered != (row.captionName != nullptr) ||
            offered != (row.captionRest != nullptr) ||
            offered != (row.captionOver.source != nullptr)) {
            return false;
        }
    }
    return static_cast<std::size_t>(kLastOutputFormat) + 1 == kOutputFormats.size();
}());

// The format the user calls `name`, or nothing.
std::optional<OutputFormatId> FormatNamed(std::string_view name);

const OutputFormatInfo& InfoOf(OutputFormatId id);

// How format `id` writes the text styles.
const StyleSyntax& StylesOf(OutputFormatId id);

// Calls `use` with the spelling of format `id`, as a value of its type; the
// template format's spelling is `user`, and the formats of a user's line end
// take user.lineEnd.
template <typename Use>
decltype(auto) WithSpelling(OutputFormatId id, const UserTemplate& user, Use&& use) {
    switch (id) {
    case OutputFormatId::Font:
        return use(FontSpelling{});
    case OutputFormatId::Span:
        return use(SpanSpelling{});
    case OutputFormatId::BBCode:
        return use(BBCodeSpelling{});
    case OutputFormatId::Codes:
        return use(CodesSpelling{});
    case OutputFormatId::Ansi:
        return use(AnsiSpelling{});
    case OutputFormatId::Template:
        return use(TemplateSpelling{user});
    case OutputFormatId::Section:
        return use(SectionSpelling{});
    case OutputFormatId::Ampersand:
        return use(AmpersandSpelling{});
    case OutputFormatId::MiniMessage:
        return use(MiniMessageSpelling{{}, user.lineEnd});
    case OutputFormatId::MiniMessageGradient:
        return use(MiniMessageGradientSpelling{{}, user.lineEnd});
    case OutputFormatId::Svg:
        return use(SvgSpelling{});
    }
    throw std::invalid_argument("unknown output format");
}

} // namespace hueloom
