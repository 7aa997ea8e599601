/*
 * Escapes text for XML in a single walk over its code points, and can tell beforehand whether that
 * walk would change anything; both answers rest on the same test of refused code points, so they
 * agree.
 */
#include "core/xml_text.h"

#include "core/utf8_text.h"

#include <algorithm>
#include <cstdint>

namespace hueloom {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The -1 that stands for a malformed byte is below 0x20, so it is refused too, as is a carriage
// return.
bool IsRefused(std::int32_t codePoint) {
    return (codePoint < 0x20 && codePoint != '\t' && codePoint != '\n') ||
           (codePoint >= 0x7F && codePoint <= 0x9F) || codePoint == 0xFFFE || codePoint == 0xFFFF;
}

} // namespace

bool NeedsXmlEscape(std::string_view text) {
    // Most characters are plain printable ASCII; the walk over code points
    // only runs for the rest.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        // Tabs, line feeds and bytes from 0x80 up fail this test without needing an escape; they
        // only send the text to the slower walk.
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7F && c != '<' && c != '&' && c != '>';
    });
    if (plain) {
        return false;
    }
    bool needs = false;
    // The walk cannot stop early, so `needs` stays true once set.
    ForEachCodePoint(text, [&needs](std::int32_t codePoint, std::string_view) {
        needs = needs || codePoint == '<' || codePoint == '&' || codePoint == '>' ||
                IsRefused(codePoint);
    });
    return needs;
}

void AppendXmlText(std::string& out, std::string_view text) {
    ForEachCodePoint(text, [&out](std::int32_t codePoint, std::string_view bytes) {
        switch (codePoint) {
        case '<':
            out += "&lt;";
            return;
        case '&':
            out += "&amp;";
            return;
        case '>':
            out += "&gt;";
            return;
        default:
            // Each malformed byte gets its own replacement: "\xFF\xFF" becomes two U+FFFD.
            out += IsRefused(codePoint) || codePoint < 0 ? kReplacement : bytes;
        }
    });
}

} // namespace hueloom
