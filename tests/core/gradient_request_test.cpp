/*
 * Pins the values a fresh GradientRequest starts with, how requests compare, and the tables that
 * turn names and positions into directions and formats. The comparison test makes one change at a
 * time to a default request and expects it to differ from an untouched one. The lookups take exact
 * text only and answer nullopt for the rest.
 */
#include "core/gradient.h"
#include "core/gradient_request.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {
namespace {

TEST(GradientRequest, DefaultsAreTheProgramsDefaults) {
    const GradientRequest request;
    EXPECT_EQ(request.stops, (std::vector<Rgb>{Rgb{0xFF, 0x00, 0x00}, Rgb{0x00, 0x00, 0xFF}}));
    EXPECT_EQ(request.direction, GradientDirection::DiagonalUp);
    EXPECT_EQ(request.colorSpace, ColorSpace::Rgb);
    EXPECT_FALSE(request.mirror);
    EXPECT_EQ(request.format, OutputFormatId::Font);
    EXPECT_EQ(request.savings, Savings{});
    EXPECT_FALSE(request.savings.limit.has_value());
    EXPECT_EQ(request.text.lineCount(), 0);
}

// Equality must see every field, or a changed setting would pass for none.
TEST(GradientRequest, EqualityComparesEveryField) {
    const GradientRequest base;
    // Each entry starts as a default request and gets one change, so a failing index names the
    // field that equality overlooks.
    std::array<GradientRequest, 10> changed;
    changed[0].text = TextBlock::FromLines({"a"});
    // The stops are changed once by value and once by count.
    changed[1].stops.back() = Rgb{1, 2, 3};
    changed[2].stops.push_back(Rgb{});
    changed[3].direction = GradientDirection::TopToBottom;
    changed[4].mirror = true;
    changed[5].savings.merge = true;
    changed[6].savings.limit = 100;
    changed[7].format = OutputFormatId::Span;
    changed[8].userTemplate.lineEnd = "<br>";
    changed[9].userTemplate.pieces.push_back({TemplatePiece::Kind::Text, "x"});
    EXPECT_EQ(base, GradientRequest{});
    for (std::size_t index = 0; index < changed.size(); ++index) {
        EXPECT_NE(changed[index], base) << index;
    }
}

TEST(Directions, OneRowPerPositionWithItsNameAndCaption) {
    const std::vector<std::pair<std::string_view, std::string_view>> rows = {
        {"diagonal-up", "On a diagonal from below to upwards"},
        {"diagonal-down", "On a diagonal from above to downwards "},
        {"left-to-right", "From left to right"},
        {"top-to-bottom", "From above to downwards"}};
    ASSERT_EQ(Directions().size(), rows.size());
    for (int position = 0; position < static_cast<int>(rows.size()); ++position) {
        const DirectionInfo& row = Directions()[static_cast<std::size_t>(position)];
        // Rows must stand in the order of the enum's values, since a position is cast straight to
        // a direction.
        const auto direction = static_cast<GradientDirection>(position);
        EXPECT_EQ(row.direction, direction);
        EXPECT_EQ(row.name, rows[static_cast<std::size_t>(position)].first);
        // Compared to the last byte, the trailing space of diagonal-down included.
        EXPECT_EQ(std::string_view(row.caption), rows[static_cast<std::size_t>(position)].second);
        EXPECT_EQ(DirectionAt(position), direction);
        EXPECT_EQ(DirectionNamed(row.name), direction);
        // A single digit also names a direction: "2" is left-to-right. That is why 4, one past the
        // end, and 00, two digits, are tried as wrong names below.
        EXPECT_EQ(DirectionNamed(std::string(1, static_cast<char>('0' + position))), direction);
    }
    for (const int position : {-1, 4}) {
        EXPECT_EQ(DirectionAt(position), std::nullopt) << position;
    }
    for (const std::string_view name : {"", "4", "Diagonal-Up", "00", "diagonal"}) {
        EXPECT_EQ(DirectionNamed(name), std::nullopt) << name;
    }
}

TEST(OutputFormats, FontIsFoundByNameAndSpellsTheElement) {
    EXPECT_EQ(FormatNamed("font"), OutputFormatId::Font);
    EXPECT_EQ(FormatNamed("Font"), std::nullopt);
    EXPECT_EQ(FormatNamed(""), std::nullopt);
    // The buffer is exactly the length of the tag, with no room for a terminator, so the view
    // takes its size from the array. 0A shows that a leading zero is kept.
    std::array<char, FontSpelling::kOpeningSize> opening;
    FontSpelling::Opening(Rgb{0x0A, 0xBC, 0xEF}, opening);
    EXPECT_EQ(std::string_view(opening.data(), opening.size()), "<font color=0ABCEF>");
    EXPECT_EQ(FontSpelling::kClosing, "</font>");
    EXPECT_EQ(FontSpelling::kLineEnd, "<BR>");
}

} // namespace
} // namespace hueloom
