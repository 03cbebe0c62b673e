#pragma once

#include <QString>

#include <string_view>

// The model, the chart and the words keep their texts as UTF-8.
inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
