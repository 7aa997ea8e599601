/*
 * Wraps a text in a directional isolate by counting its unmatched closers first, then building the
 * result front to back from that count.
 */
#include "core/bidi_isolate.h"

#include "core/input_rules.h"
#include "core/utf8_text.h"

#include <cstddef>

namespace hueloom {

namespace {

constexpr std::string_view kFirstStrongIsolate = "\xE2\x81\xA8";    // U+2068
constexpr std::string_view kPopDirectionalIsolate = "\xE2\x81\xA9"; // U+2069

// The U+2069s of `text` with no isolate of its own open (U+2066 to U+2068).
std::size_t StrayIsolateClosers(std::string_view text) {
    std::size_t open = 0;
    std::size_t stray = 0;
    ForEachCodePoint(text, [&open, &stray](char32_t codePoint, std::string_view) {
        if (codePoint >= 0x2066 && codePoint <= 0x2068) {
            ++open;
        } else if (codePoint == 0x2069 && open > 0) {
            --open;
        } else if (codePoint == 0x2069) {
            // A later opener can't take this back: U+2069 then U+2068 ends with one stray and one
            // open.
            ++stray;
        }
    });
    return stray;
}

} // namespace

std::string Isolated(std::string_view text) {
    std::string isolated;
    // One stray closer gives two openers: the text's own U+2069 ends the inner, the last line's
    // the outer.
    for (std::size_t opener = StrayIsolateClosers(text) + 1; opener > 0; --opener) {
        isolated += kFirstStrongIsolate;
    }
    isolated += text;
    // Goes before the final U+2069, which would otherwise close an isolate the text left open.
    isolated += BidiClosers(text);
    isolated += kPopDirectionalIsolate;
    return isolated;
}

} // namespace hueloom
