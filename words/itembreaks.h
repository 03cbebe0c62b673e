#pragma once

#include <string>
#include <string_view>

// The chart's tooltip as a box narrower than its lines lays it out: a line breaks only
// after "、" or "・", where an item of a list ends, or where the text's own line ends;
// never inside a word, between a number and its unit, or between a value and the
// temperature in brackets after it. Every blank becomes a no-break space, and a word
// joiner stands wherever else a line could break beside a Japanese character. No joiner
// goes before a closing bracket or mark, where no line breaks anyway and where a
// browser tightens a pair such as "）・". UTF-8 in and out.
std::string brokenOnlyBetweenItems(std::string_view text);
