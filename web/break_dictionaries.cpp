#include "web/break_dictionaries.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <unicode/uchar.h>
#include <unicode/udata.h>
#include <unicode/ures.h>
#include <unicode/uscript.h>
#include <utf8proc.h>

namespace hueloom::web {
namespace {

constexpr const char* kBreakTree = U_ICUDATA_NAME "-brkitr";

// The dictionary ICU's break data names for `script`, without its ".dict",
// or nothing for a script that has none: ICU's own table, so that the
// module asks for just what ICU will open.
std::string DictionaryOf(UScriptCode script) {
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle* root = ures_open(kBreakTree, "", &status);
    UResourceBundle* table = ures_getByKey(root, "dictionaries", nullptr, &status);
    std::int32_t length = 0;
    const UChar* file = ures_getStringByKey(table, uscript_getShortName(script), &length, &status);
    std::string name;
    if (U_SUCCESS(status)) {
        for (std::int32_t at = 0; at < length && file[at] != u'.'; ++at) {
            name.push_back(static_cast<char>(file[at]));
        }
    }
    ures_close(table);
    ures_close(root);
    return name;
}

bool IcuHas(const std::string& dictionary) {
    UErrorCode status = U_ZERO_ERROR;
    UDataMemory* data = udata_open(kBreakTree, "dict", dictionary.c_str(), &status);
    udata_close(data);
    return U_SUCCESS(status);
}

// Each script's dictionary is looked up once; one that ICU has stays had.
std::map<UScriptCode, std::string> g_dictionaryOf;
std::set<std::string> g_present;

} // namespace

std::vector<std::string> MissingDictionaries(std::string_view text) {
    std::vector<std::string> missing;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        // Complex context starts at U+0E00: every such character takes three
        // bytes or four, and the bytes below 0xE0 lead no such sequence.
        if (bytes[at] < 0xE0) {
            ++at;
            continue;
        }
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t size = utf8proc_iterate(
            bytes + at, static_cast<utf8proc_ssize_t>(text.size() - at), &codePoint);
        at += size > 0 ? static_cast<std::size_t>(size) : 1;
        if (size <= 0 ||
            u_getIntPropertyValue(codePoint, UCHAR_LINE_BREAK) != U_LB_COMPLEX_CONTEXT) {
            continue;
        }
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(codePoint, &status);
        auto [known, added] = g_dictionaryOf.try_emplace(script);
        if (added) {
            known->second = DictionaryOf(script);
        }
        const std::string& dictionary = known->second;
        if (dictionary.empty() || g_present.contains(dictionary) ||
            std::find(missing.begin(), missing.end(), dictionary) != missing.end()) {
            continue;
        }
        if (IcuHas(dictionary)) {
            g_present.insert(dictionary);
        } else {
            missing.push_back(dictionary);
        }
    }
    return missing;
}

bool AddDictionaryPackage(const void* data) {
    UErrorCode status = U_ZERO_ERROR;
    udata_setCommonData(data, &status);
    return U_SUCCESS(status);
}

} // namespace hueloom::web
