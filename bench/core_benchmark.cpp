// The work of one Calculate press without the drawing, next to a floor: one exp per
// curve point, the least any evaluation of the thermistor formula must cost.
#include "curve.h"
#include "parameterreading.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void readAndComputeCurves(benchmark::State& state)
{
    const FieldTexts texts = defaultFieldTexts();
    for (auto _ : state) {
        const ParameterReading reading = readParameters(texts);
        benchmark::DoNotOptimize(computeCurves(*reading.parameters));
    }
}
BENCHMARK(readAndComputeCurves);

void expFloor(benchmark::State& state)
{
    double b = 3610;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b);
        double sum = 0;
        for (int curve = 0; curve < 3; ++curve)
            for (int t = 0; t <= 100; ++t) {
                const double theta = t + 273.15 + (curve == 2 ? 0.1 : 0.0);
                sum += std::exp(b * (1 / theta - 1 / (273.15 + 25)));
            }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(expFloor);

} // namespace

BENCHMARK_MAIN();
