/*
 * Checks in tables of cases how filledIn replaces numbered placeholders and how joined puts a
 * separator between parts.
 */
#include "textpattern.h"

#include <gtest/gtest.h>

namespace {

// One digit is read after the percent sign, 1 to 9, so %10 is argument 1 followed by a 0. In %%1
// the first sign stays as text and the second still opens a placeholder.
TEST(FilledIn, EachPlaceholderTakesItsArgumentInOnePass)
{
    const struct {
        const char* pattern;
        std::initializer_list<std::string_view> arguments;
        const char* text;
    } cases[] = {
        {"%1 と %2", {"R25", "B"}, "R25 と B"},
        {"%2（%1）", {"kΩ", "R25"}, "R25（kΩ）"},
        {"%1%1", {"ab"}, "abab"},
        {"%9-%8", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "9-8"},
        // an argument's own "%2" is text, not a placeholder
        {"%1 %2", {"%2", "x"}, "%2 x"},
        // no argument for it, or no placeholder: the characters stay
        {"%3 %1", {"a", "b"}, "%3 a"},
        {"%0 %a 5 %", {"x"}, "%0 %a 5 %"},
        {"%%1", {"x"}, "%x"},
        {"%10", {"a"}, "a0"},
        {"", {"a"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filledIn(c.pattern, c.arguments), c.text) << c.pattern;
}

// Empty parts count too: two of them give one separator.
TEST(Joined, TheSeparatorStandsOnlyBetweenTwoParts)
{
    const struct {
        std::vector<std::string> parts;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{"R25"}, "R25"},
        {{"R25", "B", "C"}, "R25、B、C"},
        {{"", ""}, "、"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joined(c.parts, "、"), c.text);
}

} // namespace
