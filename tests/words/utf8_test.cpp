#include "utf8.h"

#include <gtest/gtest.h>

namespace {

// The first and last code point of each length, and characters the tool shows.
TEST(Utf8, CodePointsAndBackAtEachLengthsBounds)
{
    const struct {
        const char* bytes;
        char32_t point;
    } cases[] = {
        {"\x7F", 0x7F},
        {"\xC2\x80", 0x80},
        {"\xDF\xBF", 0x7FF},
        {"\xE0\xA0\x80", 0x800},
        {"\xE2\x84\x83", 0x2103}, // ℃
        {"\xEF\xBF\xBF", 0xFFFF},
        {"\xF0\x90\x80\x80", 0x10000},
        {"\xF0\x9F\x98\x80", 0x1F600},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codePoints(c.bytes), std::u32string(1, c.point))
            << std::hex << static_cast<unsigned>(c.point);
        EXPECT_EQ(utf8(std::u32string(1, c.point)), c.bytes)
            << std::hex << static_cast<unsigned>(c.point);
    }
    EXPECT_EQ(codePoints("R25（kΩ）"), U"R25（kΩ）");
    EXPECT_EQ(utf8(U"4k7 は 4.7 kΩ"), "4k7 は 4.7 kΩ");
}

// Each byte that starts no valid sequence stands for one U+FFFD, and reading goes on
// with the next byte.
TEST(Utf8, EachByteOfAnInvalidSequenceBecomesAReplacementCharacter)
{
    const struct {
        const char* bytes;
        const char32_t* points;
    } cases[] = {
        {"a\x80z", U"a\uFFFDz"},                           // a stray continuation byte
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                     // "/" as an overlong pair
        {"\xC1\xBF", U"\uFFFD\uFFFD"},                     // the last overlong pair
        {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},           // overlong in three bytes
        {"\xE0\x9F\xBF", U"\uFFFD\uFFFD\uFFFD"},           // U+07FF in three bytes
        {"\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // overlong in four
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},           // the surrogate U+D800
        {"\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD"},           // the surrogate U+DFFF
        {"\xED\x9F\xBF", U"\uD7FF"},                       // just below the surrogates
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // U+110000
        {"\xF5\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xFF", U"\uFFFD"},
        {"\xE2\x84", U"\uFFFD\uFFFD"},   // ℃ cut short at the end
        {"\xE2\x84z", U"\uFFFD\uFFFDz"}, // ...or by a character
        {"\xE2z\x83", U"\uFFFDz\uFFFD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codePoints(c.bytes), c.points) << c.bytes;
}

} // namespace
