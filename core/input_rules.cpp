#include "core/input_rules.h"

#include "core/utf8_text.h"

#include <algorithm>
#include <vector>

namespace hueloom {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
constexpr std::string_view kPopDirectionalFormatting = "\xE2\x80\xAC"; // U+202C
constexpr std::string_view kPopDirectionalIsolate = "\xE2\x81\xA9";    // U+2069

} // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    return text;
}

void ReplaceNuls(std::string& text) {
    // Most text has none, which memchr tells far quicker than a count.
    if (text.find('\0') == std::string::npos) {
        return;
    }
    const auto nuls = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\0'));
    // Grown once and filled from the end, so that every byte moves once:
    // replacing each NUL where it stands moves the rest of the text each time.
    std::size_t read = text.size();
    text.resize(text.size() + nuls * (kReplacementCharacter.size() - 1));
    for (std::size_t write = text.size(); read > 0;) {
        const char byte = text[--read];
        if (byte == '\0') {
            write -= kReplacementCharacter.size();
            text.replace(write, kReplacementCharacter.size(), kReplacementCharacter);
        } else {
            text[--write] = byte;
        }
    }
}

std::string BidiClosers(std::string_view line) {
    // All the controls start with the byte E2; most lines have none.
    if (line.find('\xE2') == std::string_view::npos) {
        return {};
    }
    enum class Opened { Embedding, Isolate };
    std::vector<Opened> open;
    // So that a PDI with no isolate open looks through none of the embeddings.
    std::size_t isolates = 0;
    ForEachCodePoint(line, [&open, &isolates](char32_t codePoint, std::string_view) {
        if ((codePoint >= 0x202A && codePoint <= 0x202B) ||
            (codePoint >= 0x202D && codePoint <= 0x202E)) {
            open.push_back(Opened::Embedding);
        } else if (codePoint >= 0x2066 && codePoint <= 0x2068) {
            open.push_back(Opened::Isolate);
            ++isolates;
        } else if (codePoint == 0x202C) {
            // A PDF closes an embedding opened inside the current isolate only.
            if (!open.empty() && open.back() == Opened::Embedding) {
                open.pop_back();
            }
        } else if (codePoint == 0x2069 && isolates > 0) {
            // A PDI closes its isolate and whatever was opened inside it.
            const auto isolate = std::find(open.rbegin(), open.rend(), Opened::Isolate);
            open.erase(std::prev(isolate.base()), open.end());
            --isolates;
        }
    });
    std::string closers;
    for (auto opened = open.rbegin(); opened != open.rend(); ++opened) {
        closers.append(*opened == Opened::Embedding ? kPopDirectionalFormatting
                                                    : kPopDirectionalIsolate);
    }
    return closers;
}

} // namespace hueloom
