#include "core/bidi_isolate.h"

#include <gtest/gtest.h>
#include <string>

namespace hueloom {
namespace {

struct IsolateCase {
    const char* name;
    std::string text;
    std::string isolated;
};

class IsolatedTest : public testing::TestWithParam<IsolateCase> {};

// Every control the text opens is closed before the isolate ends, and every
// U+2069 in it closes an isolate that stands inside the outer one.
TEST_P(IsolatedTest, NothingInTheTextEndsOrOutlastsTheIsolate) {
    EXPECT_EQ(Isolated(GetParam().text), GetParam().isolated);
}

INSTANTIATE_TEST_SUITE_P(
    Names, IsolatedTest,
    testing::Values(
        IsolateCase{"Plain", "/home/user/page.html", "\u2068/home/user/page.html\u2069"},
        IsolateCase{"Hebrew", "/tmp/\u05E9\u05DC\u05D5\u05DD",
                    "\u2068/tmp/\u05E9\u05DC\u05D5\u05DD\u2069"},
        IsolateCase{"OpenOverride", "/tmp/\u202Eabc/x", "\u2068/tmp/\u202Eabc/x\u202C\u2069"},
        IsolateCase{"OpenIsolate", "\u2067b", "\u2068\u2067b\u2069\u2069"},
        IsolateCase{"BalancedIsolate", "a\u2066b\u2069c", "\u2068a\u2066b\u2069c\u2069"},
        IsolateCase{"StrayCloser", "a\u2069\u202Eb", "\u2068\u2068a\u2069\u202Eb\u202C\u2069"},
        IsolateCase{"TwoStrayClosers", "\u2069\u2069", "\u2068\u2068\u2068\u2069\u2069\u2069"},
        IsolateCase{"Empty", "", "\u2068\u2069"}),
    [](const testing::TestParamInfo<IsolateCase>& testCase) { return testCase.param.name; });

} // namespace
} // namespace hueloom
