/*
 * Reads presets from a text of [name] entries with settings, writes them back, and words the
 * errors found on the way. Parser goes through the text line by line, gathers one entry at a time
 * and adds it to the presets when the next name or the end of the text closes it. The first fault
 * in an entry is reported and the rest of that entry skipped, its raw text going to leftOut, which
 * WritePresets can append after the presets. PresetsErrorMessage turns a stored error into a
 * sentence through the caller's translation and quoting functions.
 */
#include "core/presets_file.h"

#include "core/stop_gradient.h"
#include "core/utf8_text.h"

#include <algorithm>
#include <array>

// The texts are found by Qt's lupdate through this marker; core/ itself never
// includes Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace hueloom {

namespace {

// A detail longer than this is cut, so that a hostile line cannot flood a message.
constexpr std::size_t kLongestDetail = 40;

// Line ends are not among these: Read takes them off before it trims.
constexpr std::string_view kBlanks = " \t";

// The result is a view into the same text. For "  ab " the first kept byte is 2 and the last 3, so
// 3 - 2 + 1 = 2 bytes remain.
std::string_view Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) {
        return {};
    }
    return text.substr(start, text.find_last_not_of(kBlanks) - start + 1);
}

// Text that is not UTF-8 gives an empty detail, so broken bytes never reach a message. The
// ellipsis is added only when the cut took something away.
std::string Detail(std::string_view text) {
    if (FindInvalidUtf8(text)) {
        return {};
    }
    const std::string_view cut = LeadingCharacters(text, kLongestDetail);
    return std::string(cut) + (cut.size() < text.size() ? "\u2026" : "");
}

// The loop ends after at most kMaxStops + 1 colours, one more than allowed, which is enough for
// the check below to refuse the list without reading the rest of it.
std::optional<std::vector<Rgb>> ReadStops(std::string_view list) {
    std::vector<Rgb> stops;
    for (std::size_t start = 0; stops.size() <= kMaxStops;) {
        const std::size_t comma = list.find(',', start);
        // Without a further comma the count is npos - start, still far beyond the text, and substr
        // clamps it to the end. In "FF0000, 0000FF" the comma is at 6, so the second piece starts
        // at 7 and loses its blank in Trimmed.
        const std::optional<Rgb> color = ReadHexColor(Trimmed(list.substr(start, comma - start)));
        if (!color) {
            return std::nullopt;
        }
        stops.push_back(*color);
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    if (stops.size() < kMinStops || stops.size() > kMaxStops) {
        return std::nullopt;
    }
    return stops;
}

// One entry as it is read: what it has so far, and where it started.
struct Entry {
    Preset preset;
    // The line of the name, which is also where missing stops are reported.
    std::size_t line = 0;
    // The offset of the name's line, from which the entry's text is kept if it fails.
    std::size_t firstByte = 0;
    // The three flags tell a setting that was given from a default, so that Set can refuse a
    // second one and EndEntry can miss the stops.
    bool hasStops = false;
    bool hasSpace = false;
    bool hasMirror = false;
};

// Reads one text once: Parse moves the result out. The text is only viewed, so it must outlive the
// parser.
class Parser {
public:
    explicit Parser(std::string_view text) : m_text(text) {}

    ParsedPresets Parse() {
        std::size_t line = 0;
        // A line's range takes in its line feed, so ranges join without gaps: "a\nb" gives 0 to 2
        // and 2 to 3. Kept text is cut at these same offsets.
        for (std::size_t start = 0; start < m_text.size();) {
            const std::size_t feed = m_text.find('\n', start);
            const std::size_t end = feed == std::string_view::npos ? m_text.size() : feed + 1;
            ++line;
            Read(line, start, end);
            start = end;
        }
        // No name follows the last entry, so the end of the text has to close it.
        EndEntry(m_text.size());
        return std::move(m_parsed);
    }

private:
    void Read(std::size_t line, std::size_t start, std::size_t end) {
        std::string_view text = m_text.substr(start, end - start);
        if (text.ends_with('\n')) {
            // The line feed goes first, then the carriage return before it, then blanks; in
            // another order "[A] \r\n" would not end with the bracket.
            text.remove_suffix(1);
        }
        if (text.ends_with('\r')) {
            text.remove_suffix(1);
        }
        text = Trimmed(text);
        // A name starts an entry even when it is not text, so that the entry
        // before it is not blamed.
        if (text.starts_with('[') && text.ends_with(']') && text.size() >= 2) {
            // The entry before must end first, at this line's start: StartEntry overwrites
            // m_entry, and a skip left from the old entry would swallow the new one's errors.
            EndEntry(start);
            StartEntry(line, start, Trimmed(text.substr(1, text.size() - 2)));
            return;
        }
        // This comes before the test for comments, so a comment with broken bytes is an error too.
        if (FindInvalidUtf8(text)) {
            Fail(line, PresetsProblem::NotText, {}, start, end);
            return;
        }
        if (m_skipping || text.empty() || text.starts_with('#') || text.starts_with(';')) {
            return;
        }
        // The first equals sign divides the line; later ones belong to the value.
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) {
            Fail(line, PresetsProblem::NotASetting, text, start, end);
            return;
        }
        if (!m_entry) {
            Fail(line, PresetsProblem::OutsideEntry, text, start, end);
            return;
        }
        Set(line, Trimmed(text.substr(0, equals)), Trimmed(text.substr(equals + 1)));
    }

    void StartEntry(std::size_t line, std::size_t start, std::string_view name) {
        // The entry is set before its name is checked, so that Fail finds it open and the whole of
        // it is skipped and kept, not just this line.
        m_entry = Entry{{std::string(name), {}, ColorSpace::Rgb, false}, line, start};
        const auto taken = [name](const Preset& each) { return SamePresetName(each.name, name); };
        if (FindInvalidUtf8(name)) {
            Fail(line, PresetsProblem::NotText, {});
        } else if (!IsGoodPresetName(name)) {
            Fail(line, PresetsProblem::BadName, name);
        } else if (std::any_of(BuiltInPresets().begin(), BuiltInPresets().end(), taken) ||
                   std::any_of(m_parsed.presets.begin(), m_parsed.presets.end(), taken)) {
            // Only presets already accepted count as earlier ones; the name of an entry that
            // failed is still free for a later entry.
            Fail(line, PresetsProblem::TakenName, name);
        }
    }

    // Needs an open entry, which Read has made sure of. Keys and values are compared in exact
    // case.
    void Set(std::size_t line, std::string_view key, std::string_view value) {
        Preset& preset = m_entry->preset;
        // The pointer serves twice: it shows whether the setting was given before, and which
        // setting it is.
        bool* given = key == "stops"    ? &m_entry->hasStops
                      : key == "space"  ? &m_entry->hasSpace
                      : key == "mirror" ? &m_entry->hasMirror
                                        : nullptr;
        if (given == nullptr) {
            Fail(line, PresetsProblem::UnknownSetting, key);
            return;
        }
        if (*given) {
            Fail(line, PresetsProblem::RepeatedSetting, key);
            return;
        }
        *given = true;
        if (given == &m_entry->hasStops) {
            const std::optional<std::vector<Rgb>> stops = ReadStops(value);
            if (!stops) {
                Fail(line, PresetsProblem::BadStops, value);
                return;
            }
            preset.stops = *stops;
        } else if (given == &m_entry->hasSpace) {
            const std::optional<ColorSpace> space = ColorSpaceFromName(value);
            if (!space) {
                Fail(line, PresetsProblem::BadSpace, value);
                return;
            }
            preset.space = *space;
        } else if (value == "yes" || value == "no") {
            preset.mirror = value == "yes";
        } else {
            Fail(line, PresetsProblem::BadMirror, value);
        }
    }

    // An entry that is whole joins the presets; one that failed is kept as
    // text, from its name to the next.
    void EndEntry(std::size_t end) {
        // Nothing is open before the first name.
        if (!m_entry) {
            return;
        }
        // An entry that already failed gets no second error for its missing stops. Fail sets
        // m_skipping here, so the next test keeps the entry's text instead of adding a preset.
        if (!m_skipping && !m_entry->hasStops) {
            Fail(m_entry->line, PresetsProblem::NoStops, m_entry->preset.name);
        }
        if (m_skipping) {
            KeepText(m_entry->firstByte, end);
        } else {
            m_parsed.presets.push_back(std::move(m_entry->preset));
        }
        m_entry.reset();
        m_skipping = false;
    }

    // A line outside any entry is kept alone; within one, the whole entry is
    // kept when it ends.
    void Fail(std::size_t line, PresetsProblem problem, std::string_view detail,
              std::size_t start = 0, std::size_t end = 0) {
        // One error per entry: the faults after the first are passed over.
        if (m_skipping) {
            return;
        }
        // Detail copies its text, so the errors do not point into the text that was read.
        m_parsed.errors.push_back({line, problem, Detail(detail), m_entry.has_value(),
                                   m_entry ? Detail(m_entry->preset.name) : std::string()});
        if (m_entry) {
            m_skipping = true;
        } else {
            // Only here are the offsets used, so a call made outside an entry must pass them,
            // while one made within an entry may leave them at 0.
            KeepText(start, end);
        }
    }

    void KeepText(std::size_t start, std::size_t end) {
        std::string& kept = m_parsed.leftOut;
        kept.append(m_text.substr(start, end - start));
        // The last line of the text may lack its line feed; adding one keeps whatever is appended
        // next on a line of its own.
        if (!kept.empty() && !kept.ends_with('\n')) {
            kept.push_back('\n');
        }
    }

    std::string_view m_text;
    ParsedPresets m_parsed;
    std::optional<Entry> m_entry;
    // True only while m_entry has a value; EndEntry clears both together.
    bool m_skipping = false;
};

// The texts are returned untranslated, for the caller to pass through localize before the
// placeholders are filled.
const char* ProblemText(PresetsProblem problem) {
    switch (problem) {
    case PresetsProblem::NotText:
        return QT_TRANSLATE_NOOP("hueloom::PresetsFile", "the line is not UTF-8 text");
    case PresetsProblem::NotASetting:
        return QT_TRANSLATE_NOOP("hueloom::PresetsFile",
                                 "%1 is neither a [name] nor a setting such as stops = FF0000, "
                                 "0000FF");
    case PresetsProblem::OutsideEntry:
        return QT_TRANSLATE_NOOP("hueloom::PresetsFile", "%1 comes before the first [name]");
    case PresetsProblem::BadName:
        return QT_TRANSLATE_NOOP("hueloom::PresetsFile",
                                 "the name %1 is empty, longer than 100 characters or holds "
                                 "control characters");
    case PresetsProblem::TakenName:
        return QT_TRANSLATE_NOOP("hueloom::PresetsFile",
                                 "the name %1 is taken by a built-in or an earlier preset");
    case PresetsProblem::UnknownSetting:
        return QT_TRANSLATE_NOOP("hueloom::PresetsFile",
                                 "unknown setting %1 (expected stops, space or mirror)");
    case PresetsProblem::RepeatedSetting:
        return QT_TRANSLATE_NOOP("hueloom::PresetsFile", "%1 is set twice");
    case PresetsProblem::BadStops:
        return QT_TRANSLATE_NOOP("hueloom::PresetsFile",
                                 "the stops %1 are not 2 to 16 colors of six hex digits between "
                                 "commas");
    case PresetsProblem::BadSpace:
        return QT_TRANSLATE_NOOP("hueloom::PresetsFile", "unknown color space %1 (expected %2)");
    case PresetsProblem::BadMirror:
        return QT_TRANSLATE_NOOP("hueloom::PresetsFile", "mirror is yes or no, not %1");
    case PresetsProblem::NoStops:
        return QT_TRANSLATE_NOOP("hueloom::PresetsFile", "the preset %1 has no stops");
    }
    return "";
}

// `pattern` with %1 and %2 replaced; a replacement is not searched again.
std::string Filled(std::string_view pattern, std::string_view first, std::string_view second = {}) {
    // One pass over the pattern, so a detail that itself holds "%2" stays as it is. A percent sign
    // not followed by 1 or 2 is copied unchanged.
    std::string filled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() &&
            (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            filled += pattern[i + 1] == '1' ? first : second;
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

} // namespace

bool IsGoodPresetName(std::string_view name) {
    // The test for UTF-8 comes first, so the counting here and the walk below are given valid text
    // only.
    if (FindInvalidUtf8(name) || name.empty() || CountCharacters(name) > kLongestPresetName) {
        return false;
    }
    // The walk does not stop early; once false, the flag stays false. Tabs are refused by a test
    // of their own.
    bool good = true;
    ForEachCodePoint(name, [&good](std::int32_t, std::string_view character) {
        good = good && !IsControlCharacter(character) && character != "\t";
    });
    return good;
}

ParsedPresets ParsePresets(std::string_view text) {
    return Parser(text).Parse();
}

// For the result to be read back whole, the names must pass IsGoodPresetName and differ from one
// another and from the built-in ones, and the number of stops must be in range.
std::string WritePresets(std::span<const Preset> presets, std::string_view leftOut) {
    std::string text = "# Hueloom presets\n";
    for (const Preset& preset : presets) {
        text += "\n[" + preset.name + "]\nstops = ";
        for (std::size_t i = 0; i < preset.stops.size(); ++i) {
            text += (i == 0 ? "" : ", ") + HexColor(preset.stops[i]);
        }
        text += "\nspace = " + std::string(ColorSpaceName(preset.space));
        // The std::string is needed because two character pointers cannot be added.
        text += std::string("\nmirror = ") + (preset.mirror ? "yes" : "no") + "\n";
    }
    if (!leftOut.empty()) {
        text += "\n";
        text += leftOut;
    }
    return text;
}

std::string PresetsErrorMessage(const PresetsError& error,
                                const std::function<std::string(const char*)>& localize,
                                const std::function<std::string(std::string_view)>& quote) {
    // The names for %2 in the text for an unknown colour space; the other problem texts have no %2
    // and ignore them.
    std::string spaces;
    for (const ColorSpaceInfo& space : kColorSpaceTable) {
        spaces += (spaces.empty() ? "" : ", ") + std::string(space.name);
    }
    const std::string problem =
        Filled(localize(ProblemText(error.problem)), quote(error.detail), spaces);
    std::string message = Filled(localize(QT_TRANSLATE_NOOP("hueloom::PresetsFile", "line %1: %2")),
                                 std::to_string(error.line), problem);
    // A fault in the name itself names no preset.
    if (error.problem == PresetsProblem::BadName || error.problem == PresetsProblem::TakenName ||
        (error.inEntry && error.entry.empty())) {
        // A name that is not UTF-8 also ends up here, since Detail made it empty.
        return Filled(
            localize(QT_TRANSLATE_NOOP("hueloom::PresetsFile", "%1; the entry is left out")),
            message);
    }
    if (error.inEntry) {
        return Filled(
            localize(QT_TRANSLATE_NOOP("hueloom::PresetsFile", "%1; the preset %2 is left out")),
            message, quote(error.entry));
    }
    return message;
}

std::string PresetsFilePath(std::string_view configHome, std::string_view home) {
    // A relative or empty configHome is passed over: "/c" gives "/c/Hueloom/presets", but "c" with
    // home "/h" gives "/h/.config/Hueloom/presets".
    if (configHome.starts_with('/')) {
        return std::string(configHome) + "/Hueloom/presets";
    }
    if (home.empty()) {
        // An empty path tells the caller that there is no place for the file.
        return {};
    }
    return std::string(home) + "/.config/Hueloom/presets";
}

} // namespace hueloom
