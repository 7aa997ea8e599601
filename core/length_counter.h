/*
 * Adds up an output's length in the chosen unit as the calls that would write it go by. The
 * general counter measures the fixed texts once and then mostly adds numbers, while characters and
 * closers are measured as they come. The specialization for MiniMessageGradientSpelling has a real
 * OutputWriter fill a buffer and measures that at each line's end. A line goes through LineStart,
 * its characters and LineEnd, in that order, and Length is complete only after the last LineEnd.
 */
#pragma once

// Counts what OutputWriter would write, without writing it. Internal to the
// engine.

#include "core/color_table.h"
#include "core/count_unit.h"
#include "core/gradient_request.h"
#include "core/output_format.h"
#include "core/output_writer.h"
#include "core/spelling_traits.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hueloom::detail {

// Counts what OutputWriter would write, in the request's unit, without writing it.
template <typename Spelling> class LengthCounter {
public:
    LengthCounter(const Spelling& spelling, CountUnit unit, const StyleTexts& styles)
        : m_unit(unit), m_lineEndLength(LengthIn(unit, LineEndOf(spelling))),
          m_closingLength(FixedClosingLength(unit)),
          m_afterColorLength(LengthIn(unit, styles.afterColor)),
          m_lineOpenLength(LengthIn(unit, styles.lineOpen)),
          m_lineCloseLength(LengthIn(unit, styles.lineClose)) {}

    // Elements are counted here, so one Open followed by several Text calls and one Close is a
    // single element.
    void Open(const ColorEntry<Spelling>& entry) {
        if constexpr (kOpeningVaries<Spelling>) {
            m_length += LengthIn(m_unit, {entry.prefix.data(), entry.prefixLength.size});
        } else {
            // An opening of fixed size differs from colour to colour only in
            // its digits, so it is counted once: the status line counts on
            // every key.
            if (m_openingLength == kNotCounted) {
                m_openingLength = LengthIn(m_unit, {entry.prefix.data(), Spelling::kOpeningSize});
            }
            m_length += m_openingLength;
        }
        m_length += m_afterColorLength;
        ++m_elements;
    }
    void Text(std::string_view text) { m_length += LengthIn(m_unit, text); }
    void Close(const ColorEntry<Spelling>& entry) {
        if constexpr (kClosingVaries<Spelling>) {
            m_length += LengthIn(m_unit, {entry.suffix.data(), entry.suffixLength.size});
        } else {
            m_length += m_closingLength;
        }
    }
    // Text counts its argument as it stands, so ShownAs has to be applied before it, as here.
    void Element(const ColorEntry<Spelling>& entry, std::string_view character) {
        Open(entry);
        Text(ShownAs<Spelling>(character));
        Close(entry);
    }
    void LineStart(int line, std::string_view text) {
        if constexpr (kHasLineStart<Spelling>) {
            std::array<char, Spelling::kLineStartSize> start;
            m_length += LengthIn(m_unit, {start.data(), Spelling::LineStart(line, start)});
        }
        m_styledLine = !text.empty() && m_lineOpenLength > 0;
        if (m_styledLine) {
            m_length += m_lineOpenLength;
        }
    }
    void LineEnd(std::string_view closers) {
        m_length += LengthIn(m_unit, closers) + m_lineEndLength;
        if (m_styledLine) {
            m_length += m_lineCloseLength;
        }
    }

    std::size_t Length() const { return m_length; }
    std::size_t Elements() const { return m_elements; }

private:
    static std::size_t FixedClosingLength(CountUnit unit) {
        if constexpr (kClosingVaries<Spelling>) {
            // Close measures each entry's own suffix in this case and does not read this value.
            return 0;
        } else {
            return LengthIn(unit, Spelling::kClosing);
        }
    }

    // No opening is this long, so the value can mark one that is not measured yet.
    static constexpr std::size_t kNotCounted = SIZE_MAX;
    CountUnit m_unit;
    std::size_t m_openingLength = kNotCounted;
    std::size_t m_lineEndLength;
    std::size_t m_closingLength;
    std::size_t m_afterColorLength;
    std::size_t m_lineOpenLength;
    std::size_t m_lineCloseLength;
    bool m_styledLine = false;
    std::size_t m_length = 0;
    std::size_t m_elements = 0;
};

// Counts the whole-line spelling by writing each line and dropping it.
template <> class LengthCounter<MiniMessageGradientSpelling> {
    using Spelling = MiniMessageGradientSpelling;

public:
    LengthCounter(const Spelling& spelling, CountUnit unit, const StyleTexts& styles)
        : m_unit(unit), m_writer(spelling, m_line, styles) {}

    void Follow(const GradientRequest& request, int span) { m_writer.Follow(request, span); }
    void LineStart(int, std::string_view) {}
    void Element(const ColorEntry<Spelling>& entry, std::string_view character) {
        m_writer.Element(entry, character);
    }
    void LineEnd(std::string_view closers) {
        m_writer.LineEnd(closers);
        m_length += LengthIn(m_unit, m_line);
        // Without this the next LineEnd would count the earlier lines again.
        m_line.clear();
    }
    std::size_t Length() const { return m_length; }

private:
    CountUnit m_unit;
    // Declared before m_writer, which is constructed with it and fills it: members are constructed
    // in the order of their declaration.
    std::string m_line;
    OutputWriter<Spelling> m_writer;
    std::size_t m_length = 0;
};

} // namespace hueloom::detail
