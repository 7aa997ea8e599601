#pragma once

// How the engine writes a format's spelling into a string. Internal to the
// engine.

#include "core/color_table.h"
#include "core/gradient_request.h"
#include "core/output_format.h"
#include "core/rgb.h"
#include "core/spelling_traits.h"
#include "core/stops_between.h"
#include "core/text_styles.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom::detail {

// The texts that the request's styles take in `Spelling`'s syntax.
template <typename Spelling> StyleTexts StyleTextsFor(const GradientRequest& request) {
    return StyleTextsOf(Spelling::kStyles, request.styles);
}

// Whether the spelling writes styles after its colours' openings; only then
// does the writer look for them at each character.
template <typename Spelling>
constexpr bool kStylesAfterColor = Spelling::kStyles.place == StylePlace::AfterColor;

// Writes the output through a pointer into a string it sizes ahead: a
// std::string append per piece costs more than copying the piece.
template <typename Spelling> class OutputWriter {
    static constexpr std::size_t kPrefixSize = Spelling::kOpeningSize;

public:
    OutputWriter(const Spelling& spelling, std::string& out, const StyleTexts& styles)
        : m_spelling(spelling), m_out(out), m_styles(styles) {
        Resume();
    }

    // Makes room for `bytes` more at once, so that writing them never grows the string.
    void Reserve(std::size_t bytes) {
        if (Room() < bytes) {
            Grow(bytes);
        }
    }

    [[gnu::always_inline]] void Element(const ColorEntry<Spelling>& entry,
                                        std::string_view character) {
        if constexpr (kShowsOtherwise<Spelling>) {
            character = Spelling::Shown(character);
        }
        std::size_t bytes = kElementMarkup<Spelling> + character.size();
        if constexpr (kStylesAfterColor<Spelling>) {
            bytes += m_styles.afterColor.size();
        }
        if (Room() < bytes) [[unlikely]] {
            Grow(std::max(bytes, kGrowth));
        }
        // The position in a local: a char stored through the member could be
        // the member itself, so the compiler would load it again after every byte.
        char* pos = m_pos;
        if constexpr (kOpeningVaries<Spelling>) {
            pos = CopyVarying(pos, entry.prefix, entry.prefixLength.size);
        } else {
            pos = Copy(pos, entry.prefix.data(), kPrefixSize);
        }
        if constexpr (kStylesAfterColor<Spelling>) {
            pos = Copy(pos, m_styles.afterColor.data(), m_styles.afterColor.size());
        }
        // Most characters are one or two bytes; a memcpy call of unknown size
        // costs more than the element.
        const std::size_t size = character.size();
        if (size <= 2) {
            pos[0] = character[0];
            pos[size - 1] = character[size - 1];
            pos += size;
        } else {
            pos = Copy(pos, character.data(), size);
        }
        if constexpr (kClosingVaries<Spelling>) {
            pos = CopyVarying(pos, entry.suffix, entry.suffixLength.size);
        } else {
            pos = Copy(pos, Spelling::kClosing.data(), Spelling::kClosing.size());
        }
        m_pos = pos;
    }

    // The pieces of an element, for the savings that write several
    // characters, or none, inside one.
    void Open(const ColorEntry<Spelling>& entry) {
        Reserve(kGrowth);
        m_pos = Copy(m_pos, entry.prefix.data(), kPrefixSize);
        if constexpr (kOpeningVaries<Spelling>) {
            m_pos -= kPrefixSize - entry.prefixLength.size;
        }
        if constexpr (kStylesAfterColor<Spelling>) {
            m_pos = Copy(m_pos, m_styles.afterColor.data(), m_styles.afterColor.size());
        }
    }
    void Text(std::string_view text) {
        Reserve(std::max(text.size(), kGrowth));
        m_pos = Copy(m_pos, text.data(), text.size());
    }
    void Close(const ColorEntry<Spelling>& entry) {
        Reserve(kGrowth);
        if constexpr (kClosingVaries<Spelling>) {
            m_pos = Copy(m_pos, entry.suffix.data(), entry.suffixLength.size);
        } else {
            m_pos = Copy(m_pos, Spelling::kClosing.data(), Spelling::kClosing.size());
        }
    }

    // A line of characters opens its styles; an empty one writes none.
    void LineStart(int line, std::string_view text) {
        if constexpr (kHasLineStart<Spelling>) {
            Reserve(Spelling::kLineStartSize);
            std::array<char, Spelling::kLineStartSize> start;
            const std::size_t size = Spelling::LineStart(line, start);
            m_pos = Copy(m_pos, start.data(), size);
        }
        m_styledLine = !text.empty() && !m_styles.lineOpen.empty();
        if (m_styledLine) {
            Text(m_styles.lineOpen);
        }
    }

    // `closers` end what the line's bidirectional controls left open, so that
    // they reach no further than the line.
    void LineEnd(std::string_view closers) {
        const std::string_view lineEnd = LineEndOf(m_spelling);
        const std::string_view styles = m_styledLine ? m_styles.lineClose : std::string_view();
        const std::size_t bytes = closers.size() + styles.size() + lineEnd.size();
        if (Room() < bytes) {
            Grow(std::max(bytes, kGrowth));
        }
        if (!closers.empty()) {
            m_pos = Copy(m_pos, closers.data(), closers.size());
        }
        m_pos = Copy(m_pos, styles.data(), styles.size());
        m_pos = Copy(m_pos, lineEnd.data(), lineEnd.size());
    }

    std::size_t Used() const { return static_cast<std::size_t>(m_pos - m_out.data()); }

    // Cuts the string to what has been written, for whoever reads it next.
    std::string& Commit() {
        m_out.resize(Used());
        return m_out;
    }

    // Carries on at the end of the string, which someone else may have changed.
    void Resume() {
        m_pos = m_out.data() + m_out.size();
        m_end = m_pos;
    }

private:
    // The step in which the string grows when its size was not reserved ahead.
    static constexpr std::size_t kGrowth = 4096;

    std::size_t Room() const { return static_cast<std::size_t>(m_end - m_pos); }

    [[gnu::noinline]] void Grow(std::size_t bytes) {
        const std::size_t used = Used();
        m_out.resize(used + bytes);
        m_pos = m_out.data() + used;
        m_end = m_out.data() + m_out.size();
    }

    static char* Copy(char* to, const char* from, std::size_t bytes) {
        // An empty text may have no bytes at all (a null data()), which
        // memcpy may not be given even for a size of nought.
        if (bytes != 0) {
            std::memcpy(to, from, bytes);
        }
        return to + bytes;
    }

    // A text that varies, `size` bytes of a room of `Room`: copied with the
    // room's first 32 bytes (or all of a smaller room), a fixed number of
    // moves, and the rest only when the text is longer; the pointer then
    // moves on by the text's own size. Every byte copied lies within the room
    // that the writer made sure of.
    template <std::size_t Room>
    static char* CopyVarying(char* to, const std::array<char, Room>& from, std::size_t size) {
        constexpr std::size_t kStep = 32;
        if constexpr (Room <= kStep) {
            std::memcpy(to, from.data(), Room);
        } else {
            std::memcpy(to, from.data(), kStep);
            if (size > kStep) {
                std::memcpy(to + kStep, from.data() + kStep, Room - kStep);
            }
        }
        return to + size;
    }

    const Spelling& m_spelling;
    std::string& m_out;
    const StyleTexts& m_styles;
    bool m_styledLine = false;
    char* m_pos = nullptr;
    char* m_end = nullptr;
};

// The writer of a spelling that colours whole lines: it holds a line's text
// until its end, then writes the line's tag from the colours of its first and
// last characters and the stops the block's gradient passes between them.
template <> class OutputWriter<MiniMessageGradientSpelling> {
    using Spelling = MiniMessageGradientSpelling;
    using Entry = ColorEntry<Spelling>;

public:
    OutputWriter(const Spelling& spelling, std::string& out, const StyleTexts& styles)
        : m_out(out), m_lineEnd(spelling.LineEnd()), m_styles(styles) {}

    // The gradient the lines follow.
    void Follow(const GradientRequest& request, int span) {
        m_stops = request.stops;
        m_mirror = request.mirror;
        m_span = span;
    }

    void Reserve(std::size_t bytes) { m_out.reserve(m_out.size() + bytes); }

    void LineStart(int, std::string_view) {}

    // Most lines are written as they stand: the line is then the view of its
    // text so far, copied once at its end. From the first character written
    // otherwise, it is built up character by character.
    void Element(const Entry& entry, std::string_view character) {
        if (!m_started) {
            m_first = entry;
            m_asItStands = {character.data(), 0};
            m_started = true;
        }
        m_last = entry;
        const std::string_view shown = Spelling::Shown(character);
        if (m_built) {
            m_line += shown;
        } else if (shown.data() == character.data() && shown.size() == character.size() &&
                   character.data() == m_asItStands.data() + m_asItStands.size()) {
            m_asItStands = {m_asItStands.data(), m_asItStands.size() + character.size()};
        } else {
            m_line.assign(m_asItStands);
            m_line += shown;
            m_built = true;
        }
    }

    void LineEnd(std::string_view closers) {
        if (m_started) {
            m_out += Spelling::kTagOpen;
            m_out.append(m_first.prefix.data(), m_first.prefix.size());
            // A character of the first colour without the formula (k < 0)
            // means the line has one colour.
            if (m_first.k >= 0) {
                for (const Rgb stop :
                     StopsBetween(m_stops, m_mirror, m_span, m_first.k, m_last.k)) {
                    std::array<char, 6> hex;
                    WriteHexColor(stop, false, hex.data());
                    m_out += ":#";
                    m_out.append(hex.data(), hex.size());
                }
            }
            m_out += ':';
            m_out.append(m_last.prefix.data(), m_last.prefix.size());
            m_out += '>';
            m_out += m_styles.lineOpen;
            m_out += m_built ? std::string_view(m_line) : m_asItStands;
            m_out += closers;
            m_out += m_styles.lineClose;
            m_out += Spelling::kTagClose;
            m_line.clear();
            m_built = false;
            m_started = false;
        }
        m_out += m_lineEnd;
    }

    std::size_t Used() const { return m_out.size(); }
    std::string& Commit() { return m_out; }
    void Resume() {}

private:
    std::string& m_out;
    std::string_view m_lineEnd;
    const StyleTexts& m_styles;
    bool m_started = false;        // the line has a character
    std::string_view m_asItStands; // the line so far, while written as it stands
    bool m_built = false;          // m_line holds the line so far instead
    std::string m_line;
    Entry m_first{};
    Entry m_last{};
    std::vector<Rgb> m_stops;
    bool m_mirror = false;
    int m_span = 1;
};

} // namespace hueloom::detail
