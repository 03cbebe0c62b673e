/*
 * Turns a field text into a test name by eating it from the front, one piece a turn: an ASCII
 * letter or digit is copied, a full-width form goes through a nested call, a listed symbol gets
 * its spelling, and one byte of anything else becomes hex. Every branch shortens the text, so the
 * loop ends.
 */
#pragma once

#include <string>
#include <string_view>

// A parameterised test's name from a field text, in the letters GoogleTest allows
// ([A-Za-z0-9_]) and readable: "0.01μF" gives "0p01muF", "１，０" "fw1fwcfw0".
inline std::string testName(std::string_view text)
{
    static constexpr struct {
        std::string_view text, name;
    } spelled[] = {{".", "p"},   {",", "c"},    {"-", "minus"}, {"+", "plus"},
                   {" ", "_"},   {"\t", "tab"}, {"\n", "lf"},   {"~", "tilde"},
                   {"Ω", "Ohm"}, {"μ", "mu"},   {"µ", "micro"}, {"\u3000", "wsp"}};
    // GoogleTest takes no empty name.
    if (text.empty())
        return "empty";
    std::string name;
    while (!text.empty()) {
        const unsigned char c = static_cast<unsigned char>(text.front());
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            name += static_cast<char>(c);
            text.remove_prefix(1);
            continue;
        }
        // A full-width form U+FF01..U+FF5E: "fw" and its ASCII twin, 0xFEE0 below it.
        if (text.size() >= 3 && c == 0xEF) {
            // The last two bytes of three-byte UTF-8 carry six bits each: "１" is EF BC 91, which
            // gives 0xFF11 here and '1' after the subtraction.
            const unsigned codePoint = ((static_cast<unsigned char>(text[1]) & 0x3Fu) << 6 |
                                        (static_cast<unsigned char>(text[2]) & 0x3Fu)) |
                                       0xF000u;
            if (codePoint >= 0xFF01 && codePoint <= 0xFF5E) {
                name += "fw" + testName(std::string(1, static_cast<char>(codePoint - 0xFEE0)));
                text.remove_prefix(3);
                continue;
            }
        }
        bool found = false;
        for (const auto& s : spelled)
            if (text.starts_with(s.text)) {
                name += s.name;
                text.remove_prefix(s.text.size());
                found = true;
                break;
            }
        // One byte at a time, so "é" (C3 A9) becomes "xC3xA9".
        if (!found) {
            static constexpr char hex[] = "0123456789ABCDEF";
            name += 'x';
            name += hex[c >> 4];
            name += hex[c & 15];
            text.remove_prefix(1);
        }
    }
    return name;
}
