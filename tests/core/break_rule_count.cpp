/*
 * Stands between the program and utf8proc to count calls: each wrapper raises its own counter and
 * passes arguments and result through unchanged. The totals only grow and nothing resets them, so
 * a test reads one before and after the work and takes the difference.
 */
#include "break_rule_count.h"

#include <utf8proc.h>

namespace {

// Plain integers without a lock, so counted calls must not run on several threads at once.
std::size_t g_queries = 0;
std::size_t g_properties = 0;

} // namespace

// The linker sends every call of the real functions here (--wrap).
extern "C" utf8proc_bool __real_utf8proc_grapheme_break_stateful(utf8proc_int32_t, utf8proc_int32_t,
                                                                 utf8proc_int32_t*);

extern "C" utf8proc_bool __wrap_utf8proc_grapheme_break_stateful(utf8proc_int32_t first,
                                                                 utf8proc_int32_t second,
                                                                 utf8proc_int32_t* state) {
    ++g_queries;
    return __real_utf8proc_grapheme_break_stateful(first, second, state);
}

extern "C" const utf8proc_property_t* __real_utf8proc_get_property(utf8proc_int32_t);

extern "C" const utf8proc_property_t* __wrap_utf8proc_get_property(utf8proc_int32_t codePoint) {
    ++g_properties;
    return __real_utf8proc_get_property(codePoint);
}

namespace hueloom {

std::size_t BreakRuleQueries() {
    return g_queries;
}

std::size_t PropertyQueries() {
    return g_properties;
}

} // namespace hueloom
