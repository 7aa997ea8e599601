/*
 * Checks three clean-ups of input text: dropping a leading byte order mark, replacing NUL bytes,
 * and working out which closing characters a line needs so that its bidirectional controls end
 * with it.
 */
#include "core/input_rules.h"
#include "support/repeat.h"

#include <gtest/gtest.h>
#include <string>

namespace hueloom {
namespace {

using model::Repeat;

TEST(WithoutByteOrderMark, DropsOnlyALeadingMark) {
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBFHi"), "Hi");
    EXPECT_EQ(WithoutByteOrderMark("Hi\xEF\xBB\xBF"), "Hi\xEF\xBB\xBF");
    // One mark goes, and a second one stays as text.
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBF\xEF\xBB\xBF"), "\xEF\xBB\xBF");
    EXPECT_EQ(WithoutByteOrderMark(""), "");
}

TEST(ReplaceNuls, EachNulBecomesTheReplacementCharacter) {
    // The explicit length keeps the NULs; without it the string would end after "a".
    std::string text("a\0b\0\0", 5);
    ReplaceNuls(text);
    EXPECT_EQ(text, "a\uFFFDb\uFFFD\uFFFD");
    std::string many = std::string(1000, '\0') + "x" + std::string(1000, '\0');
    ReplaceNuls(many);
    EXPECT_EQ(many, Repeat("\uFFFD", 1000) + "x" + Repeat("\uFFFD", 1000));
    std::string none = "abc";
    ReplaceNuls(none);
    EXPECT_EQ(none, "abc");
}

// The name becomes the test's suffix, so it must be unique and hold just letters, digits or
// underscores.
struct BidiCase {
    const char* name;
    std::string line;
    std::string closers;
};

class BidiClosersTest : public testing::TestWithParam<BidiCase> {};

TEST_P(BidiClosersTest, ClosesWhatTheLineLeftOpen) {
    EXPECT_EQ(BidiClosers(GetParam().line), GetParam().closers);
}

// U+202C closes an embedding or override, U+2069 an isolate. In InnermostFirst the isolate opens
// before the embedding, so the closers come in reverse: U+202C, then U+2069.
INSTANTIATE_TEST_SUITE_P(
    Lines, BidiClosersTest,
    testing::Values(BidiCase{"None", "plain text", ""},
                    BidiCase{"Balanced", "\u202Eabc\u202C \u2067d\u2069", ""},
                    BidiCase{"OpenOverride", "\u202Eabc", "\u202C"},
                    BidiCase{"EveryOpener", "\u202A\u202B\u202D\u202E\u2066\u2067\u2068",
                             "\u2069\u2069\u2069\u202C\u202C\u202C\u202C"},
                    BidiCase{"InnermostFirst", "\u2066a\u202Bb", "\u202C\u2069"},
                    BidiCase{"StrayClosersIgnored", "\u202C\u2069x\u202E", "\u202C"},
                    BidiCase{"PdiClosesEmbeddingsInside", "\u2067a\u202Eb\u2069c", ""},
                    BidiCase{"PdfDoesNotCloseAnIsolate", "\u2066a\u202C", "\u2069"},
                    BidiCase{"PdiWithNoIsolateOpen", "\u202Ea\u2069\u202Bb", "\u202C\u202C"}),
    [](const testing::TestParamInfo<BidiCase>& testCase) { return testCase.param.name; });

} // namespace
} // namespace hueloom
