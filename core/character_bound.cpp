#include "core/character_bound.h"

#include "core/dropped_repeats.h"
#include "core/utf8_text.h"

#include <utf8proc.h>

namespace hueloom {

namespace {

// Whether any letter may join `codePoint` when `previous` comes before it.
bool LetsAnyLetterJoin(utf8proc_int32_t codePoint, utf8proc_int32_t previous) {
    const auto boundClass = [](utf8proc_int32_t of) {
        return utf8proc_get_property(of)->boundclass;
    };
    switch (boundClass(codePoint)) {
    case UTF8PROC_BOUNDCLASS_PREPEND:
    case UTF8PROC_BOUNDCLASS_L:
    case UTF8PROC_BOUNDCLASS_ZWJ:
        return true;
    case UTF8PROC_BOUNDCLASS_REGIONAL_INDICATOR:
        // A flag's second half joins its first; that pair joins nothing more.
        return boundClass(previous) != UTF8PROC_BOUNDCLASS_REGIONAL_INDICATOR;
    default:
        return false;
    }
}

// Whether `codePoint` joins whatever comes before it but a control or a line
// break: a mark (spacing or not) or a joiner.
bool JoinsAnything(utf8proc_int32_t codePoint) {
    switch (utf8proc_get_property(codePoint)->boundclass) {
    case UTF8PROC_BOUNDCLASS_EXTEND:
    case UTF8PROC_BOUNDCLASS_SPACINGMARK:
    case UTF8PROC_BOUNDCLASS_ZWJ:
        return true;
    default:
        return false;
    }
}

} // namespace

bool CharacterBound::Keep(char32_t codePoint) {
    const auto next = static_cast<utf8proc_int32_t>(codePoint);
    if (m_length >= kMostCodePointsInCharacter && JoinsAnything(next)) {
        // A full character drops all of a run of marks, however long, at the
        // cost of looking each up: the rules need not be asked.
        return false;
    }
    if (StandsAlone(codePoint) && StandsAlone(static_cast<char32_t>(m_previous))) {
        // What the rules would find, without asking them; a fresh state is
        // the same as theirs after such a break.
        m_previous = next;
        m_state = 0;
        m_length = 1;
        return true;
    }
    utf8proc_int32_t state = m_state;
    const bool breaks = m_length == 0 || utf8proc_grapheme_break_stateful(m_previous, next, &state);
    if (!breaks) {
        const std::size_t most = LetsAnyLetterJoin(next, m_previous)
                                     ? kMostCodePointsInCharacter - 1
                                     : kMostCodePointsInCharacter;
        if (m_length >= most) {
            // As if it had never come: what follows is weighed against the
            // last code point kept, as the kept text will be read.
            return false;
        }
    }
    m_previous = next;
    m_state = state;
    m_length = breaks ? 1 : m_length + 1;
    return true;
}

std::size_t CharacterBound::Append(std::string_view text, std::string& out) {
    std::size_t characters = 0;
    std::size_t keptFrom = 0; // where the kept bytes not yet appended start
    std::size_t offset = 0;
    while (offset < text.size()) {
        // Code points that stand alone after one that does are kept and
        // each start a character: Keep's own shortcut, a run at a time.
        if (StandsAlone(static_cast<char32_t>(m_previous))) {
            if (const StandAloneRun run = StandAloneRunAt(text, offset); run.codePoints > 0) {
                characters += run.codePoints;
                m_previous = static_cast<std::int32_t>(run.last);
                m_state = 0;
                m_length = 1;
                offset = run.end;
                continue;
            }
        }
        std::int32_t codePoint = 0;
        const std::size_t size = DecodeAt(text, offset, codePoint);
        if (Keep(static_cast<char32_t>(codePoint))) {
            characters += m_length == 1 ? 1 : 0;
            offset += size;
        } else {
            out.append(text.substr(keptFrom, offset - keptFrom));
            offset += size;
            offset += DroppedRepeats(text, offset, size);
            keptFrom = offset;
        }
    }
    out.append(text.substr(keptFrom));
    return characters;
}

} // namespace hueloom
