/*
 * Builds display text by filling numbered patterns and by joining parts with a separator.
 */
#include "textpattern.h"

std::string filledIn(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A number without an argument stays as written: given two arguments, "%3" comes out
            // as "%3".
            if (n < arguments.size()) {
                text += arguments.begin()[n];
                // Together with the loop's own step this passes both the '%' and its digit.
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

std::string listed(const std::vector<std::string>& names) { return joined(names, "・"); }

std::string joined(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += separator;
        text += parts[i];
    }
    return text;
}
