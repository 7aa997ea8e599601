#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace hueloom {

// What a length is counted in. Places count their limits differently: forum
// software in characters (code points), web forms' maxlength and JavaScript
// in UTF-16 code units (an emoji counts 2), IRC and many databases in bytes.
enum class CountUnit {
    Characters,
    Utf16,
    Bytes,
};

struct CountUnitInfo {
    CountUnit id;
    std::string_view name;     // on the command line and in the settings file
    std::string_view singular; // after the number 1, in English messages
    std::string_view plural;   // after any other number
};

// In the order of the ids; the first is the default.
inline constexpr CountUnitInfo kCountUnits[] = {
    {CountUnit::Characters, "chars", "character", "characters"},
    {CountUnit::Utf16, "utf16", "UTF-16 unit", "UTF-16 units"},
    {CountUnit::Bytes, "bytes", "byte", "bytes"},
};

const CountUnitInfo& InfoOf(CountUnit unit);
std::optional<CountUnit> CountUnitNamed(std::string_view name);

// The length of a well-formed UTF-8 text in `unit`: a code point of four
// bytes (beyond U+FFFF) is two UTF-16 units, every other one is one.
inline std::size_t LengthIn(CountUnit unit, std::string_view text) {
    if (unit == CountUnit::Bytes) {
        return text.size();
    }
    std::size_t count = 0;
    const bool utf16 = unit == CountUnit::Utf16;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        count += (byte & 0xC0) != 0x80;
        count += utf16 && byte >= 0xF0;
    }
    return count;
}

} // namespace hueloom
