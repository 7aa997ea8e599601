#pragma once

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/udata.h>
#include <unicode/utext.h>

namespace hueloom {

// The ICU functions that the line breaker calls. Most paragraphs fit on one
// line and never reach ICU, so the shared library is loaded the first time
// one does: loading and relocating it at start-up took a third of a short
// run. A build that links ICU in calls it directly.
struct IcuCalls {
    decltype(&ubrk_open) breakOpen;
    decltype(&ubrk_openBinaryRules) breakOpenBinaryRules;
    decltype(&ubrk_close) breakClose;
    decltype(&ubrk_setUText) breakSetUText;
    decltype(&ubrk_setText) breakSetText;
    decltype(&ubrk_following) breakFollowing;
    decltype(&ubrk_next) breakNext;
    decltype(&utext_openUTF8) textOpenUtf8;
    decltype(&utext_close) textClose;
    decltype(&udata_open) dataOpen;
    decltype(&udata_getMemory) dataMemory;
    decltype(&u_getIntPropertyValue) intPropertyValue;
    decltype(&u_errorName) errorName;
};

// ICU's functions, loaded on the first call; throws std::runtime_error when
// the library or one of them cannot be found.
const IcuCalls& Icu();

} // namespace hueloom
