#include "textroom.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The rooms, from the layout's twips at 15 to a pixel, with 4 px of a text box's width
// and 6 px of the button's taken by their frames.
TEST(TextsToFit, EachTextWithTheWidthItsBoxLeavesIt)
{
    const std::vector<TextRoom> rooms = textsToFit({4, 6});
    const auto roomOf = [&](const std::string& text) {
        const auto room = std::find_if(rooms.begin(), rooms.end(),
                                       [&](const TextRoom& r) { return r.text == text; });
        return room == rooms.end() ? -1.0 : room->widthPx;
    };
    const struct {
        const char* text;
        double widthPx;
    } cases[] = {
        {"47", 35 - 4},      // R25's default in its 525-twip box
        {"1000000", 43 - 4}, // Rp's in a 645-twip box
        {"計算", 43 - 6},    // the button, 645 twips wide
        {"R25=", 28},        // from 60 twips to its field's left edge at 480
        {"B=", 16},          // from 1470 to 1710
        {"K=", 16},          // from 1470 to 1710, though the caption is 465 wide
        {"(℃)", 25},         // an axis caption, its whole 375 twips
        {"μF", 19},          // a unit caption, its whole 285 twips
    };
    for (const auto& c : cases)
        EXPECT_EQ(roomOf(c.text), c.widthPx) << c.text;
    // Seven fields, twelve field captions, four axis captions and the button; the
    // picture shows no text.
    EXPECT_EQ(rooms.size(), 7u + 12u + 4u + 1u);
}

} // namespace
