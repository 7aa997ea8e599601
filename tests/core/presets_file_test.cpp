/*
 * Feeds hand-made strings to the presets parser and compares the presets, the errors and the
 * left-out text that come back, so no presets file is opened. The same results then go through the
 * writer and the parser again, since a user's file must survive being rewritten even where parts
 * of it are faulty. Smaller tests pin the wording of the messages, the choice of the file's path
 * and the look-up of a preset by name. Built-in presets matter to the parser too, because their
 * names are taken before the first entry is read.
 */
#include "core/preset.h"
#include "core/presets_file.h"
#include "core/stop_gradient.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace hueloom {
namespace {

using Problem = PresetsProblem;

constexpr Rgb kRed{0xFF, 0x00, 0x00};
constexpr Rgb kGreen{0x00, 0xFF, 0x00};
constexpr Rgb kBlue{0x00, 0x00, 0xFF};

// Translates nothing and puts plain single quotes around names and values, so the expected
// messages can be spelt out in full whatever the language or its quotation marks.
std::string English(const PresetsError& error) {
    return PresetsErrorMessage(
        error, [](const char* text) { return std::string(text); },
        [](std::string_view text) { return std::string(1, '\'').append(text).append(1, '\''); });
}

// The file as a user writes it by hand: comments, blanks around everything,
// CR LF line ends, either case of hex, '#', and the optional settings left out.
TEST(PresetsFile, ReadsWhatAUserWrites) {
    // Only the outer brackets bound a name, so "[and]" stays part of the first one, while the
    // blanks next to them are trimmed. The last line has no line end and must still count. The
    // second entry leaves out both optional settings and must get rgb and no mirroring, not the
    // oklch and yes of the entry before it.
    const ParsedPresets parsed = ParsePresets("# mine\r\n"
                                              "; also a comment\n"
                                              "\n"
                                              "  [ Warm [and] bright ]  \r\n"
                                              "stops=#ff0000 ,00FF00,  0000ff\r\n"
                                              "\tspace = oklch\n"
                                              "mirror = yes\n"
                                              "[Тёплый]\n"
                                              "stops = 0000FF, FF0000");
    EXPECT_EQ(parsed.errors, std::vector<PresetsError>{});
    // Comments and blank lines are not reported as left out: this text holds only lines which are
    // kept for a faulty entry or stand outside one.
    EXPECT_EQ(parsed.leftOut, "");
    EXPECT_EQ(
        parsed.presets,
        (std::vector<Preset>{{"Warm [and] bright", {kRed, kGreen, kBlue}, ColorSpace::Oklch, true},
                             {"Тёплый", {kBlue, kRed}, ColorSpace::Rgb, false}}));
}

// What the program writes reads back as the same presets, in order, whatever
// the names hold, and in the form that the README shows.
TEST(PresetsFile, WritesWhatItReads) {
    // The first name holds the characters that mark headers, settings and comments elsewhere in
    // the file, and the second has as many stops as are allowed.
    const std::vector<Preset> presets = {
        {"[x] = y # z", {kRed, kBlue}, ColorSpace::HsvLong, false},
        {"Тёплый 🌅", std::vector<Rgb>(kMaxStops, kGreen), ColorSpace::Oklab, true},
    };
    const std::string text = WritePresets(presets);
    // The second header starts with "[Т", so cutting there leaves the opening comment and the
    // whole first entry, down to the blank line that closes it. The optional settings are written
    // even when they hold their defaults.
    EXPECT_EQ(text.substr(0, text.find("[Т")), "# Hueloom presets\n"
                                               "\n"
                                               "[[x] = y # z]\n"
                                               "stops = FF0000, 0000FF\n"
                                               "space = hsv-long\n"
                                               "mirror = no\n"
                                               "\n");
    const ParsedPresets parsed = ParsePresets(text);
    EXPECT_EQ(parsed.presets, presets);
    EXPECT_EQ(parsed.errors, std::vector<PresetsError>{});
}

struct DamagedCase {
    std::string lines; // between a good entry before and one after
    std::size_t line;  // of the error, counting the good entry's three lines
    Problem problem;
    // Holds the refused value, the setting's name, the preset's name or the whole line, depending
    // on the problem, and stays empty for bytes that are not UTF-8.
    std::string detail;
};

// Each fault leaves out its own entry and nothing else; the lines left out are
// kept as they stood, so writing the presets back loses none of them, and they
// are found faulty again.
TEST(PresetsFile, DamagedEntryIsLeftOutAndKept) {
    const std::string longName(kLongestPresetName + 1, 'n');
    const std::vector<DamagedCase> cases = {
        {"[Bad]\nstops = FF0000, GG0000\n", 5, Problem::BadStops, "FF0000, GG0000"},
        {"[Bad]\nstops = FF0000\n", 5, Problem::BadStops, "FF0000"},
        {"[Bad]\nstops = FF0000,\n", 5, Problem::BadStops, "FF0000,"},
        {"[Bad]\nstops = FF000, 00FF00\n", 5, Problem::BadStops, "FF000, 00FF00"},
        {"[Bad]\nstops = " + std::string(16 * 8, '0') + "\n", 5, Problem::BadStops,
         std::string(40, '0') + "\u2026"},
        {"[Bad]\nstops = FF0000, 0000FF\nspace = cmyk\n", 6, Problem::BadSpace, "cmyk"},
        {"[Bad]\nstops = FF0000, 0000FF\nmirror = maybe\n", 6, Problem::BadMirror, "maybe"},
        {"[Bad]\ncolour = red\nstops = FF0000, 0000FF\n", 5, Problem::UnknownSetting, "colour"},
        {"[Bad]\nstops = FF0000, 0000FF\nstops = FF0000, 0000FF\n", 6, Problem::RepeatedSetting,
         "stops"},
        {"[Bad]\nspace = rgb\n", 4, Problem::NoStops, "Bad"},
        {"[Bad]\nstops FF0000 0000FF\n", 5, Problem::NotASetting, "stops FF0000 0000FF"},
        {"[Bad]\nstops = FF0000, 0000FF\n\xC3\x28\n", 6, Problem::NotText, ""},
        {"[Bad\xFF]\nstops = FF0000, 0000FF\n", 4, Problem::NotText, ""},
        {"[]\nstops = FF0000, 0000FF\n", 4, Problem::BadName, ""},
        {"[" + longName + "]\nstops = FF0000, 0000FF\n", 4, Problem::BadName,
         std::string(40, 'n') + "\u2026"},
        {"[A\x1B]\nstops = FF0000, 0000FF\n", 4, Problem::BadName, "A\x1B"},
        {"[A\tB]\nstops = FF0000, 0000FF\n", 4, Problem::BadName, "A\tB"},
        {"[a]\nstops = FF0000, 0000FF\n", 4, Problem::TakenName, "a"},
        {"[rAINBOW]\nstops = FF0000, 0000FF\n", 4, Problem::TakenName, "rAINBOW"},
        {"[Bad]\nstops = FF0000, 0000FF\nspace = rgb" + std::string("\0\n", 2), 6,
         Problem::BadSpace, std::string("rgb\0", 4)},
    };
    const Preset before{"A", {kRed, kBlue}, ColorSpace::Rgb, false};
    const Preset after{"Z", {kGreen, kBlue}, ColorSpace::Oklch, true};
    for (const DamagedCase& each : cases) {
        // The entry that follows shows that reading picks up again at the next header, and its
        // settings differ from the defaults, so none of them can be lost unnoticed.
        const std::string text = "[A]\nstops = FF0000, 0000FF\n\n" + each.lines +
                                 "[Z]\nstops = 00FF00, 0000FF\nspace = oklch\nmirror = yes\n";
        const ParsedPresets parsed = ParsePresets(text);
        EXPECT_EQ(parsed.presets, (std::vector<Preset>{before, after})) << each.lines;
        // Stops this test if the count is wrong, because the checks below index the first error.
        ASSERT_EQ(parsed.errors.size(), 1U) << each.lines;
        EXPECT_EQ(parsed.errors[0].line, each.line) << each.lines;
        EXPECT_EQ(parsed.errors[0].problem, each.problem) << each.lines;
        EXPECT_EQ(parsed.errors[0].detail, each.detail) << each.lines;
        EXPECT_EQ(parsed.leftOut, each.lines);

        // Line numbers are not compared again, since the writer adds a comment and spells out
        // every setting, which moves the lines. In the "[a]" case the order matters as well: the
        // left-out entry has to be read after "A", or it would claim the name first and "A" would
        // be refused.
        const ParsedPresets again = ParsePresets(WritePresets(parsed.presets, parsed.leftOut));
        EXPECT_EQ(again.presets, parsed.presets) << each.lines;
        EXPECT_EQ(again.leftOut, parsed.leftOut) << each.lines;
        ASSERT_EQ(again.errors.size(), 1U) << each.lines;
        EXPECT_EQ(again.errors[0].problem, each.problem) << each.lines;
    }
}

// Lines before the first entry belong to none: each is left out alone.
TEST(PresetsFile, LinesOutsideEntries) {
    // The second line has no "=", so it is reported as no setting at all rather than as a setting
    // outside an entry. The byte FF never occurs in UTF-8.
    const ParsedPresets parsed =
        ParsePresets("stops = FF0000, 0000FF\nnonsense\n\xFF\n[A]\nstops = FF0000, 0000FF\n");
    EXPECT_EQ(parsed.presets.size(), 1U);
    ASSERT_EQ(parsed.errors.size(), 3U);
    EXPECT_EQ(parsed.errors[0],
              (PresetsError{1, Problem::OutsideEntry, "stops = FF0000, 0000FF", false, ""}));
    EXPECT_EQ(parsed.errors[1], (PresetsError{2, Problem::NotASetting, "nonsense", false, ""}));
    EXPECT_EQ(parsed.errors[2], (PresetsError{3, Problem::NotText, "", false, ""}));
    EXPECT_EQ(parsed.leftOut, "stops = FF0000, 0000FF\nnonsense\n\xFF\n");
}

// The ending depends on where the fault lies: a bad setting names its preset, a taken name speaks
// of the entry, and a line outside any entry has no such ending.
TEST(PresetsFile, MessagesNameTheLineAndThePreset) {
    EXPECT_EQ(English(ParsePresets("[Mine]\nstops = FF0000, 0000FF\nspace = cmyk\n").errors[0]),
              "line 3: unknown color space 'cmyk' (expected rgb, hsv, hsv-long, oklab, "
              "oklch); the preset 'Mine' is left out");
    // Nothing else is in this text, so the name can only clash with a built-in preset.
    EXPECT_EQ(English(ParsePresets("[Ocean]\nstops = FF0000, 0000FF\n").errors[0]),
              "line 1: the name 'Ocean' is taken by a built-in or an earlier preset; the entry "
              "is left out");
    EXPECT_EQ(English(ParsePresets("x\n").errors[0]),
              "line 1: 'x' is neither a [name] nor a setting such as stops = FF0000, 0000FF");
    // A detail that holds %1 is not filled again.
    EXPECT_EQ(English(ParsePresets("[M]\nmirror = %1%2\n").errors[0]),
              "line 2: mirror is yes or no, not '%1%2'; the preset 'M' is left out");
}

// Any bytes at all: the parser never fails, and what it keeps reads again.
TEST(PresetsFile, EveryByteIsSurvived) {
    std::string text;
    // The counter is an int because a char could never reach 256 and the loop would not end.
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        // Each byte serves once as a name and once as a line of its own inside that entry. For "x"
        // the lone line is no setting and spoils the entry, while for "#" it is a comment and the
        // entry stays, so both presets and errors must come out.
        text.append(1, '[').append(1, c).append("]\nstops=000000,FFFFFF\n").append(1, c);
        text += '\n';
    }
    const ParsedPresets parsed = ParsePresets(text);
    EXPECT_FALSE(parsed.presets.empty());
    EXPECT_FALSE(parsed.errors.empty());
    const ParsedPresets again = ParsePresets(WritePresets(parsed.presets, parsed.leftOut));
    EXPECT_EQ(again.presets, parsed.presets);
    EXPECT_EQ(again.errors.size(), parsed.errors.size());
}

TEST(PresetsFile, PathFollowsXdg) {
    EXPECT_EQ(PresetsFilePath("/x/conf", "/home/u"), "/x/conf/Hueloom/presets");
    EXPECT_EQ(PresetsFilePath("", "/home/u"), "/home/u/.config/Hueloom/presets");
    // The XDG rules ask for an absolute path, so a relative one is treated as if it were unset.
    EXPECT_EQ(PresetsFilePath("relative", "/home/u"), "/home/u/.config/Hueloom/presets");
    // With neither directory known there is no path to offer, and the result is empty.
    EXPECT_EQ(PresetsFilePath("", ""), "");
}

// Every built-in preset can be chosen by its name in any case, before a
// user's of the same name; the user's are found after them.
TEST(Presets, BuiltInTableAndLookUp) {
    std::set<std::string> names;
    for (const Preset& preset : BuiltInPresets()) {
        EXPECT_GE(preset.stops.size(), kMinStops) << preset.name;
        EXPECT_LE(preset.stops.size(), kMaxStops) << preset.name;
        // The set tells names apart by case. Two that differ only in case are caught by the
        // look-up below, which would return the earlier preset for both.
        EXPECT_TRUE(names.insert(preset.name).second) << preset.name;
        std::string upper = preset.name;
        for (char& c : upper) {
            c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        }
        // Compares the whole preset, so finding another one under this name fails too.
        EXPECT_EQ(FindPreset(upper, {}), preset);
    }
    EXPECT_EQ(BuiltInPresets().front().name, "Rainbow");
    // This "Rainbow" has stops of its own, which lets the next check tell it from the built-in
    // one.
    const std::vector<Preset> users = {{"Rainbow", {kRed, kRed}, ColorSpace::Rgb, false},
                                       {"Mine", {kRed, kGreen}, ColorSpace::Hsv, true}};
    EXPECT_EQ(FindPreset("rainbow", users), BuiltInPresets().front());
    EXPECT_EQ(FindPreset("MINE", users), users[1]);
    // A name must match in full: the start of one is not enough, and an empty name finds nothing.
    EXPECT_EQ(FindPreset("Min", users), std::nullopt);
    EXPECT_EQ(FindPreset("", users), std::nullopt);
}

} // namespace
} // namespace hueloom
