#pragma once

// How the walk writes a line when the user chose savings: neighbours of one
// colour share an element, spaces go without one, and spaces that a browser
// would collapse are written as &nbsp;. Internal to the engine; the writer
// may spell the output or only count it. Where characters share an element,
// their text is written by the format's RunSafety, so that no run reads as
// markup.

#include "core/output_format.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace hueloom::detail {

struct SavingsChoice {
    bool merge = false;
    bool plainBlanks = false;
    bool keepSpaces = false; // asked for, and the format is HTML
};

inline constexpr std::string_view kKeptSpace = "&nbsp;";

// Whether a character, as written, goes without an element of its own.
inline bool StandsBare(std::string_view character, SavingsChoice choice) {
    return character == " " && choice.plainBlanks;
}

// Whether a run ends after a character, as written, so that the next
// character opens an element whatever its colour.
inline bool EndsRun(std::string_view character, RunSafety safety) {
    return std::any_of(safety.endsRun.begin(), safety.endsRun.end(),
                       [character](std::string_view text) {
                           return character.find(text) != std::string_view::npos;
                       });
}

// `Writer` takes Open(entry), Text(bytes), Close(entry) and LineEnd(closers);
// `Entry` is a colour's cached markup with its `color`.
template <typename Writer, typename Entry> class SavingsEmitter {
public:
    SavingsEmitter(Writer& writer, SavingsChoice choice, RunSafety safety)
        : m_writer(writer), m_choice(choice), m_safety(safety) {}

    void Character(const Entry& entry, std::string_view character, bool lastOfLine) {
        const bool space = character == " ";
        const std::string_view kept = KeptSpelling(space, lastOfLine);
        // A Prepend character takes the space after it into its character,
        // but a browser still collapses that space as any other.
        const bool keptTail = !space && character.size() > 1 && character.back() == ' ' &&
                              m_choice.keepSpaces && (lastOfLine || m_afterBlank);
        m_afterBlank = !character.empty() && (character.back() == ' ' || character.back() == '\t');
        m_startOfLine = false;
        if (StandsBare(character, m_choice)) {
            // Its colour is unseen; it joins whichever element comes round it.
            const std::string_view text = kept.empty() ? character : kept;
            if (m_open) {
                m_pending += text;
            } else {
                m_writer.Text(text);
            }
            return;
        }
        if (m_open && m_openEntry.color == entry.color) {
            FlushPending();
        } else {
            CloseRun();
            m_writer.Open(entry);
            if (m_choice.merge) {
                // A copy: the colour cache may reuse the entry's place meanwhile.
                m_openEntry = entry;
                m_open = true;
            }
        }
        if (!kept.empty()) {
            m_writer.Text(kept);
        } else if (keptTail) {
            RunText(character.substr(0, character.size() - 1));
            m_writer.Text(kKeptSpace);
        } else {
            RunText(character);
        }
        if (!m_open) {
            m_writer.Close(entry);
        } else if (EndsRun(character, m_safety)) {
            CloseRun();
        }
    }

    // `closers` end the bidirectional controls the line left open.
    void LineEnd(std::string_view closers) {
        CloseRun();
        m_writer.LineEnd(closers);
        m_startOfLine = true;
        m_afterBlank = false;
    }

private:
    // How a space is kept, or nothing where it is written as itself.
    std::string_view KeptSpelling(bool space, bool lastOfLine) const {
        if (space && m_choice.keepSpaces && (m_startOfLine || lastOfLine || m_afterBlank)) {
            return kKeptSpace;
        }
        return {};
    }

    // A character's bytes, escaped where they may share an element.
    void RunText(std::string_view character) {
        if (!m_choice.merge || m_safety.escapes.empty()) {
            m_writer.Text(character);
            return;
        }
        std::size_t from = 0;
        for (std::size_t i = 0; i < character.size(); ++i) {
            const auto escape =
                std::find_if(m_safety.escapes.begin(), m_safety.escapes.end(),
                             [byte = character[i]](const Escape& e) { return e.byte == byte; });
            if (escape != m_safety.escapes.end()) {
                if (i > from) {
                    m_writer.Text(character.substr(from, i - from));
                }
                m_writer.Text(escape->as);
                from = i + 1;
            }
        }
        if (from < character.size()) {
            m_writer.Text(character.substr(from));
        }
    }

    void FlushPending() {
        if (!m_pending.empty()) {
            m_writer.Text(m_pending);
            m_pending.clear();
        }
    }

    // Ends the open element; the blanks after it stand bare.
    void CloseRun() {
        if (m_open) {
            m_writer.Close(m_openEntry);
            m_open = false;
        }
        FlushPending();
    }

    Writer& m_writer;
    SavingsChoice m_choice;
    RunSafety m_safety;
    Entry m_openEntry{};
    bool m_open = false;
    bool m_startOfLine = true;
    bool m_afterBlank = false;
    std::string m_pending; // blanks after the open element, not yet placed
};

} // namespace hueloom::detail
