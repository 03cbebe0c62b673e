#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pieces of a text between its separators, for tests that look at one line or one
// curve of a longer text.
inline std::vector<std::string> splitText(const std::string& text, std::string_view separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos;
         start = at + separator.size())
        pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
    return pieces;
}
