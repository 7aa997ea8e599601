#pragma once

#include "core/character_bound.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace hueloom::cli {

class HeldInput;

// One paragraph of the input, after the rules the window applies too (no
// byte-order mark, at most 31 code points in a character).
struct Paragraph {
    std::string text;           // its first bytes, as many as were asked for
    std::size_t characters = 0; // how many characters the whole paragraph has
    bool longWord = false;      // it holds a word too long for the box's word wrap,
                                // when the reader was asked to find them
    bool cut = false;           // `text` is not all of it
};

// Reads a stream in pieces and hands it on one paragraph at a time, so that
// no more of it is in memory than the caller keeps. Paragraphs end where the
// text box ends them: at LF, CR LF, a lone CR or U+2029. UTF-8 is checked as
// the bytes arrive, so bad input stops the reading at once.
class ParagraphReader {
public:
    // `name` names the input in messages. `copy`, when given, receives every
    // byte read, for a second pass over input that cannot be read twice.
    ParagraphReader(std::FILE* stream, std::string name, HeldInput* copy = nullptr);

    // Makes Next find out which paragraphs hold a word too long for the
    // box's word wrap, which only the box's own wrapping needs.
    void FindLongWords();

    // Stops the reading with `message` as soon as more than `bytes` have
    // come, so that no paragraph and no held copy grows past them.
    void StopPast(std::uintmax_t bytes, std::string message);

    // The next paragraph, keeping at most `keep` bytes of its text (cut
    // between characters). False at the end of the input and on an error.
    bool Next(Paragraph& paragraph, std::size_t keep = SIZE_MAX);

    // Why reading stopped before the end, or empty.
    const std::string& error() const { return m_error; }
    // How many bytes have been read so far.
    std::uintmax_t bytesRead() const { return m_bytesRead; }
    // A hash of the bytes read so far, so that two readings of one file can
    // tell whether they read the same bytes.
    std::uint64_t digest() const { return m_digest; }

private:
    bool Fill();
    void AdvancePlace(std::string_view text);
    void Take(std::string_view piece, Paragraph& paragraph, std::size_t keep);
    void FindLongWord(std::string_view bounded, Paragraph& paragraph);

    std::FILE* m_stream;
    std::string m_name;
    HeldInput* m_copy;
    std::string m_error;
    std::string m_pending;    // checked text not yet handed on
    std::size_t m_offset = 0; // where the unread part of m_pending starts
    std::string m_unchecked;  // the start of a character cut off at the end of a read
    std::string m_capped;     // scratch for one piece
    bool m_atStart = true;
    bool m_atEnd = false;
    bool m_inParagraph = false; // some of the current paragraph was handed on
    CharacterBound m_bound;     // over the current paragraph
    bool m_findsLongWords = false;
    std::size_t m_wordRun = 0;
    std::size_t m_line = 1; // where the text handed on ends, for messages
    std::size_t m_column = 1;
    std::uintmax_t m_bytesRead = 0;
    std::uint64_t m_digest = 0;
    std::uintmax_t m_mostBytes = UINTMAX_MAX;
    std::string m_tooLarge; // the error past m_mostBytes
};

} // namespace hueloom::cli
