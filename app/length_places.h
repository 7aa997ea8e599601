#pragma once

#include "core/count_unit.h"

#include <QtGlobal>
#include <cstddef>

namespace hueloom {

// A place that users paste gradients into, with its limit as that place
// counts it.
struct LengthPlace {
    const char* name; // translated in the context of LengthLimitDialog
    std::size_t limit;
    CountUnit unit;
};

// The places that the Length limit dialog offers, each number from the
// place's own documentation or defaults:
inline constexpr LengthPlace kLengthPlaces[] = {
    // Java Edition's chat packet takes a protocol String of at most 256, and
    // protocol Strings are measured in UTF-16 units (the protocol's data
    // types, wiki.vg / minecraft.wiki "Java Edition protocol").
    {QT_TRANSLATE_NOOP("hueloom::LengthLimitDialog", "&Minecraft chat"), 256, CountUnit::Utf16},
    // Discord's API reference, Create Message: content up to 2000 characters,
    // counted in code points.
    {QT_TRANSLATE_NOOP("hueloom::LengthLimitDialog", "&Discord message"), 2'000,
     CountUnit::Characters},
    // Gmail Help, "Create a Gmail signature": up to 10,000 characters.
    {QT_TRANSLATE_NOOP("hueloom::LengthLimitDialog", "&Gmail signature"), 10'000,
     CountUnit::Characters},
    // vBulletin's "Maximum Characters per Post" and XenForo's "Maximum
    // message length" both default to 10000.
    {QT_TRANSLATE_NOOP("hueloom::LengthLimitDialog", "&vBulletin and XenForo posts"), 10'000,
     CountUnit::Characters},
    // phpBB's board settings: "Maximum characters per post" (max_post_chars)
    // defaults to 60000 and "Maximum signature length" (max_sig_chars) to
    // 255, both counted by utf8_strlen, in code points.
    {QT_TRANSLATE_NOOP("hueloom::LengthLimitDialog", "&phpBB posts"), 60'000,
     CountUnit::Characters},
    {QT_TRANSLATE_NOOP("hueloom::LengthLimitDialog", "phpBB &signature"), 255,
     CountUnit::Characters},
};

} // namespace hueloom
