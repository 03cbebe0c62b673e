/*
 * Converts text between UTF-8 bytes and code points. Decoding puts U+FFFD in place of malformed
 * bytes, while encoding picks the byte count from the value alone and checks nothing.
 */
#include "utf8.h"

std::u32string codePoints(std::string_view text)
{
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // The mask drops the length bits: for a three-byte lead, 0x7F >> 3 is 0x0F, so 0xE3 leaves
        // 3.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        // Checking the length here keeps the loop below from reading past the end.
        bool valid = (lead < 0x80 || lead >= 0xC2) && lead < 0xF5 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Neither an overlong form nor a surrogate nor a value beyond U+10FFFF.
        const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        valid = valid && (length == 1 || c >= smallest) && c <= 0x10FFFF &&
                !(c >= 0xD800 && c <= 0xDFFF);
        if (!valid) {
            points += U'\uFFFD';
            // Skipping one byte, not the claimed length, keeps what follows: E3 41 gives U+FFFD,
            // then "A".
            ++i;
            continue;
        }
        points += c;
        i += length;
    }
    return points;
}

std::string utf8(std::u32string_view codePoints)
{
    std::string text;
    for (const char32_t c : codePoints) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // U+3042, for example, splits into 3, 1 and 2, giving E3 81 82.
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (c >> 18));
            text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}
