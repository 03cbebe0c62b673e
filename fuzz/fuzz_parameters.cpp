// Arbitrary bytes, split at NUL into up to seven field texts, through the reading and,
// where it succeeds, the curves and the diagnosis of their missing points.
#include "curve.h"
#include "curvereport.h"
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
        const auto curves = computeCurves(*reading.parameters);
        for (const Curve& curve : curves)
            for (const ChartPoint& point : curve.points)
                // a finite positive double is at most ~330 decades from any base
                if (point.placement == Placement::Placed && !(std::abs(point.y) < 1e6f))
                    std::abort();
        // A cause names only fields off their default, and calls small only those.
        static const FieldValues defaults = defaultFieldValues();
        for (const CurveReport& r : reportCurves(*reading.values, curves))
            for (const MissingPart& m : r.missing) {
                for (const std::size_t f : m.failure.fields)
                    if ((*reading.values)[f] == defaults[f])
                        std::abort();
                if ((m.failure.smallFields & m.failure.fields) != m.failure.smallFields)
                    std::abort();
            }
    }
    return 0;
}
