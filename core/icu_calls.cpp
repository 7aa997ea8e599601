#include "core/icu_calls.h"

#include <stdexcept>
#include <string>

#ifndef HUELOOM_ICU_LINKED
#include <dlfcn.h>
#endif

namespace hueloom {

namespace {

#ifdef HUELOOM_ICU_LINKED

struct Library {};

#define HUELOOM_ICU_FUNCTION(library, function) (static_cast<void>(library), &function)

#else

// The soname and the symbols carry ICU's major version (ubrk_open is
// ubrk_open_72), as the headers that the program was built with name them.
#define HUELOOM_ICU_SYMBOL_OF(name) #name
#define HUELOOM_ICU_SYMBOL(function) HUELOOM_ICU_SYMBOL_OF(function)
#define HUELOOM_ICU_FUNCTION(library, function)                                                    \
    library.Find<decltype(&function)>(HUELOOM_ICU_SYMBOL(function))

// Lazily bound: ICU itself is built to bind every symbol at load time, so a
// missing one still fails here, but the C++ runtime that it brings in is
// not, and binding all of that runtime's symbols at once took a third of a
// run whose text needs ICU, for the few that the line breaker reaches.
class Library {
public:
    Library() : m_handle(dlopen("libicuuc.so." U_ICU_VERSION_SHORT, RTLD_LAZY | RTLD_LOCAL)) {
        if (m_handle == nullptr) {
            throw std::runtime_error(std::string("cannot load ICU: ") + dlerror());
        }
    }

    template <typename Function> Function Find(const char* name) const {
        void* const found = dlsym(m_handle, name);
        if (found == nullptr) {
            throw std::runtime_error(std::string("ICU has no ") + name);
        }
        return reinterpret_cast<Function>(found);
    }

private:
    // Never closed: the line breaker's iterators live until the threads end.
    void* m_handle;
};

#endif

IcuCalls Load() {
    const Library library;
    return {
        HUELOOM_ICU_FUNCTION(library, ubrk_open),
        HUELOOM_ICU_FUNCTION(library, ubrk_openBinaryRules),
        HUELOOM_ICU_FUNCTION(library, ubrk_close),
        HUELOOM_ICU_FUNCTION(library, ubrk_setUText),
        HUELOOM_ICU_FUNCTION(library, ubrk_setText),
        HUELOOM_ICU_FUNCTION(library, ubrk_following),
        HUELOOM_ICU_FUNCTION(library, ubrk_next),
        HUELOOM_ICU_FUNCTION(library, utext_openUTF8),
        HUELOOM_ICU_FUNCTION(library, utext_close),
        HUELOOM_ICU_FUNCTION(library, udata_open),
        HUELOOM_ICU_FUNCTION(library, udata_getMemory),
        HUELOOM_ICU_FUNCTION(library, u_getIntPropertyValue),
        HUELOOM_ICU_FUNCTION(library, u_errorName),
    };
}

} // namespace

const IcuCalls& Icu() {
    static const IcuCalls calls = Load();
    return calls;
}

} // namespace hueloom
