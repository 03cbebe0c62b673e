// Arbitrary bytes, split at NUL into up to seven field texts, through the reading and,
// where it succeeds, the curves.
#include "curve.h"
#include "parameterreading.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    FieldTexts texts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < parameterFieldCount && start <= bytes.size(); ++i) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        texts[i] = std::string(bytes.substr(start, end - start));
        start = end + 1;
    }
    const ParameterReading reading = readParameters(texts);
    if (reading.parameters.has_value() == reading.error.has_value())
        std::abort();
    if (reading.error && reading.error->text != texts[reading.error->index])
        std::abort();
    if (reading.parameters) {
        for (const Curve& curve : computeCurves(*reading.parameters))
            for (const ChartPoint& point : curve.points)
                // a finite positive double is at most ~330 decades from any base
                if (point.placement == Placement::Placed && !(std::abs(point.y) < 1e6f))
                    std::abort();
    }
    return 0;
}
