#include "cli/input.h"

#include "cli/held_input.h"
#include "core/input_rules.h"
#include "core/line_breaker.h"
#include "core/utf8_text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

namespace hueloom::cli {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// How many bytes at the end of `bytes` begin a character that goes on in the
// next read.
std::size_t UnfinishedTail(std::string_view bytes) {
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, bytes.size()); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80) {
            continue; // a continuation byte: look further back
        }
        const std::size_t needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return needed > back ? back : 0;
    }
    return 0;
}

// The longest start of `text` that ends between two characters.
std::string_view WholeCharacters(std::string_view text, std::size_t limit) {
    if (text.size() <= limit || limit == 0) {
        return text.substr(0, limit);
    }
    std::size_t end = 0;
    CharacterCursor cursor(text);
    for (std::string_view character = cursor.Next();
         !character.empty() && end + character.size() <= limit; character = cursor.Next()) {
        end += character.size();
    }
    return text.substr(0, end);
}

// Mixes `bytes` into `digest`, eight at a time (FNV-1a's prime on words):
// enough to tell a changed file from the same one, at the pace of reading.
std::uint64_t Mix(std::uint64_t digest, std::string_view bytes) {
    constexpr std::uint64_t kPrime = 0x100000001B3;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        digest = (digest ^ word) * kPrime;
        digest ^= digest >> 29;
    }
    for (; at < bytes.size(); ++at) {
        digest = (digest ^ static_cast<unsigned char>(bytes[at])) * kPrime;
    }
    return (digest ^ bytes.size()) * kPrime;
}

} // namespace

ParagraphReader::ParagraphReader(std::FILE* stream, std::string name, HeldInput* copy)
    : m_stream(stream), m_name(std::move(name)), m_copy(copy) {}

void ParagraphReader::FindLongWords() {
    m_findsLongWords = true;
}

void ParagraphReader::StopPast(std::uintmax_t bytes, std::string message) {
    m_mostBytes = bytes;
    m_tooLarge = std::move(message);
}

// Reads one more piece into m_pending; false when there is nothing more.
bool ParagraphReader::Fill() {
    if (m_atEnd || !m_error.empty()) {
        return false;
    }
    std::array<char, kChunk> chunk;
    const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), m_stream);
    if (count < chunk.size() && std::ferror(m_stream)) {
        m_error = "cannot read " + m_name + ": " + std::strerror(errno);
        return false;
    }
    m_atEnd = count < chunk.size();
    if (count > m_mostBytes - m_bytesRead) {
        m_error = m_tooLarge;
        return false;
    }
    m_bytesRead += count;
    m_digest = Mix(m_digest, std::string_view(chunk.data(), count));
    if (m_copy != nullptr) {
        m_copy->Append(std::string_view(chunk.data(), count));
    }
    std::string bytes = std::move(m_unchecked);
    bytes.append(chunk.data(), count);
    m_unchecked.clear();
    if (m_atStart) {
        if (bytes.size() < 3 && !m_atEnd) {
            // Too little yet to tell whether a byte-order mark starts the input.
            m_unchecked = std::move(bytes);
            return true;
        }
        m_atStart = false;
        if (WithoutByteOrderMark(bytes).size() < bytes.size()) {
            bytes.erase(0, 3);
            m_column += 3;
        }
    }
    const std::size_t tail = m_atEnd ? 0 : UnfinishedTail(bytes);
    m_unchecked.assign(bytes, bytes.size() - tail, tail);
    bytes.resize(bytes.size() - tail);

    if (const std::optional<std::size_t> bad = FindInvalidUtf8(bytes)) {
        // What Next has not handed on yet (at most a CR that an LF may
        // follow) goes before the good bytes, so that a CR LF counts once.
        std::string unread(std::string_view(m_pending).substr(m_offset));
        unread.append(bytes, 0, *bad);
        AdvancePlace(unread);
        m_error = "input is not valid UTF-8: line " + std::to_string(m_line) + ", byte column " +
                  std::to_string(m_column);
        return false;
    }
    m_pending.erase(0, m_offset);
    m_offset = 0;
    m_pending.append(bytes);
    return true;
}

// The message's line is counted by the paragraph ends themselves (LF, CR LF,
// a lone CR, U+2029), as Next finds them.
void ParagraphReader::AdvancePlace(std::string_view text) {
    for (ParagraphBreak found = FindParagraphBreak(text); found.breakLength != 0;
         found = FindParagraphBreak(text)) {
        ++m_line;
        m_column = 1;
        text.remove_prefix(found.length + found.breakLength);
    }
    m_column += text.size();
}

void ParagraphReader::Take(std::string_view piece, Paragraph& paragraph, std::size_t keep) {
    m_inParagraph = true;
    // Most pieces are kept whole: bounded straight into the paragraph.
    if (!paragraph.cut && piece.size() <= keep - paragraph.text.size()) {
        const std::size_t start = paragraph.text.size();
        paragraph.characters += m_bound.Append(piece, paragraph.text);
        FindLongWord(std::string_view(paragraph.text).substr(start), paragraph);
        return;
    }
    m_capped.clear();
    paragraph.characters += m_bound.Append(piece, m_capped);
    FindLongWord(m_capped, paragraph);
    if (paragraph.cut) {
        return;
    }
    const std::string_view kept = WholeCharacters(m_capped, keep - paragraph.text.size());
    paragraph.text.append(kept);
    paragraph.cut = kept.size() < m_capped.size();
}

void ParagraphReader::FindLongWord(std::string_view bounded, Paragraph& paragraph) {
    if (m_findsLongWords) {
        paragraph.longWord = HasLongWord(bounded, m_wordRun) || paragraph.longWord;
    }
}

bool ParagraphReader::Next(Paragraph& paragraph, std::size_t keep) {
    // The text's room is kept for the next paragraph, as most are alike.
    paragraph.text.clear();
    paragraph.characters = 0;
    paragraph.longWord = false;
    paragraph.cut = false;
    m_bound = CharacterBound{};
    m_wordRun = 0;
    for (;;) {
        const std::string_view rest = std::string_view(m_pending).substr(m_offset);
        const ParagraphBreak found = FindParagraphBreak(rest);
        // A CR at the end of what has been read may be the start of CR LF.
        const bool mayGoOn = found.breakLength == 1 && found.length + 1 == rest.size() &&
                             rest.back() == '\r' && !m_atEnd;
        if (found.breakLength > 0 && !mayGoOn) {
            Take(rest.substr(0, found.length), paragraph, keep);
            m_offset += found.length + found.breakLength;
            m_inParagraph = false;
            ++m_line;
            m_column = 1;
            return true;
        }
        const std::size_t taken = mayGoOn ? found.length : rest.size();
        if (taken > 0) {
            Take(rest.substr(0, taken), paragraph, keep);
            m_offset += taken;
            m_column += taken;
        }
        if (!Fill()) {
            if (!m_error.empty() || !m_inParagraph) {
                return false;
            }
            m_inParagraph = false;
            return true;
        }
    }
}

} // namespace hueloom::cli
