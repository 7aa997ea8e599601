#pragma once

// How the walk writes a line when the user chose savings: neighbours of one
// colour share an element, spaces go without one, and spaces that a browser
// would collapse are written as &nbsp;. Internal to the engine; the writer
// may spell the output or only count it.

#include <string>
#include <string_view>

namespace hueloom::detail {

struct SavingsChoice {
    bool mergeRuns = false;
    bool bareSpaces = false;
    bool keepSpaces = false; // asked for, and the format is HTML
};

inline constexpr std::string_view kKeptSpace = "&nbsp;";

// `Writer` takes Open(entry), Text(bytes), Close(entry) and LineEnd(closers);
// `Entry` is a colour's cached markup with its `color`.
template <typename Writer, typename Entry> class SavingsEmitter {
public:
    SavingsEmitter(Writer& writer, SavingsChoice choice) : m_writer(writer), m_choice(choice) {}

    // `endsRun`: the next character opens its colour again, whatever it is.
    void Character(const Entry& entry, std::string_view character, bool lastOfLine,
                   bool endsRun = false) {
        const bool space = character == " ";
        const std::string_view text = Spelling(character, space, lastOfLine);
        m_afterBlank = space || character == "\t";
        m_startOfLine = false;
        if (space && m_choice.bareSpaces) {
            // Its colour is unseen; it joins whichever element comes round it.
            if (m_open) {
                m_pending += text;
            } else {
                m_writer.Text(text);
            }
            return;
        }
        if (m_open && m_openEntry.color == entry.color) {
            FlushPending();
            m_writer.Text(text);
        } else {
            CloseRun();
            m_writer.Open(entry);
            m_writer.Text(text);
            Hold(entry);
        }
        if (endsRun) {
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
    // Keeps the element just opened open for its neighbours, when runs merge.
    void Hold(const Entry& entry) {
        if (m_choice.mergeRuns) {
            // A copy: the colour cache may reuse the entry's place meanwhile.
            m_openEntry = entry;
            m_open = true;
        } else {
            m_writer.Close(entry);
        }
    }

    std::string_view Spelling(std::string_view character, bool space, bool lastOfLine) const {
        if (space && m_choice.keepSpaces && (m_startOfLine || lastOfLine || m_afterBlank)) {
            return kKeptSpace;
        }
        return character;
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
    Entry m_openEntry{};
    bool m_open = false;
    bool m_startOfLine = true;
    bool m_afterBlank = false;
    std::string m_pending; // blanks after the open element, not yet placed
};

} // namespace hueloom::detail
