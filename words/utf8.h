#pragma once

#include <string>
#include <string_view>

// The texts are UTF-8 throughout; these step through them a character at a time.

// The code points of a UTF-8 text; a byte that starts no valid sequence (a stray
// continuation byte, an overlong form, a surrogate, a value beyond U+10FFFF, a
// sequence cut short) stands for U+FFFD, as a text box shows it.
std::u32string codePoints(std::string_view text);
std::string utf8(std::u32string_view codePoints);
