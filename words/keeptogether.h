#pragma once

#include <string>
#include <string_view>

// The message as a message box lays it out: a number stays with its unit, a formula and
// an example on one line. A blank between two characters that are not Japanese becomes
// a no-break space ("1 ℃", "44100 / 2 / N"), and a word joiner holds a number to the
// "：" or "〜" before it ("例：3610", "0.001〜1"), before a number only: a field's name,
// a kana or a kanji after "：" may start the next line. A blank beside kana stays a
// place to break. UTF-8 in and out.
std::string keptTogether(std::string_view message);
