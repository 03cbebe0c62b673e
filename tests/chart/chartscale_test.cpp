/*
 * Checks how chart quantities map to twips: temperature to x, x back to a whole degree, and a
 * value on a logarithmic axis to y. The area is 3600 twips each way with y growing downwards, so
 * larger values have smaller y. Figures that go through a logarithm get a tolerance of 1e-9,
 * except at an axis's base.
 */
#include "chartscale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

TEST(ChartScale, TemperatureRunsAcrossThePlotArea)
{
    EXPECT_EQ(temperatureToX(0), 0.0);
    EXPECT_EQ(temperatureToX(5), 180.0);
    EXPECT_EQ(temperatureToX(25), 900.0);
    EXPECT_EQ(temperatureToX(100), 3600.0);
}

TEST(ChartScale, AnXGoesToTheNearestWholeDegreeWithinTheArea)
{
    // Infinities land on the nearer end of the range. NaN compares false with every bound, so it
    // needs a defined answer too, here 0.
    constexpr double inf = std::numeric_limits<double>::infinity();
    // One degree every 36 twips; a halfway x goes up.
    const struct {
        double x;
        int celsius;
    } table[] = {
        {0, 0},      {17.9, 0},   {18, 1},     {1314, 37},        {1332, 37}, {1349.9, 37},
        {1350, 38},  {3582, 100}, {3600, 100}, {-0.1, 0},         {-1000, 0}, {3617, 100},
        {5000, 100}, {-inf, 0},   {inf, 100},  {std::nan(""), 0},
    };
    for (const auto& row : table)
        EXPECT_EQ(nearestCelsius(row.x), row.celsius) << "x = " << row.x;
}

struct AxisFigure {
    // Becomes part of the test's name, so it must be unique in the suite and hold only letters and
    // digits.
    const char* name;
    LogAxis axis;
    double value;
    double y;
};

std::ostream& operator<<(std::ostream& os, const AxisFigure& f) { return os << f.name; }

class ValueToY : public testing::TestWithParam<AxisFigure> {};

TEST_P(ValueToY, PutsDecadesTwelveHundredTwipsApart)
{
    const AxisFigure f = GetParam();
    // y falls by 1200 per decade above the base: 100 kΩ is two decades above 1 kΩ, giving 3600 − 2
    // × 1200 = 1200. Values off the axis are extrapolated, not clamped.
    EXPECT_NEAR(valueToY(f.axis, f.value), f.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, ValueToY,
    testing::Values(AxisFigure{"Resistance1kOhm", resistanceAxis, 1000, 3600},
                    AxisFigure{"Resistance100kOhm", resistanceAxis, 1e5, 1200},
                    AxisFigure{"Resistance1MOhm", resistanceAxis, 1e6, 0},
                    AxisFigure{"Frequency100Hz", frequencyAxis, 100, 3600},
                    AxisFigure{"Frequency1kHz", frequencyAxis, 1000, 2400},
                    AxisFigure{"Frequency100kHz", frequencyAxis, 1e5, 0},
                    AxisFigure{"Resolution1Millidegree", resolutionAxis, 0.001, 3600},
                    AxisFigure{"Resolution1Degree", resolutionAxis, 1, 0},
                    // outside the area: below the base and above the top decade
                    AxisFigure{"Frequency10HzBelow", frequencyAxis, 10, 4800},
                    AxisFigure{"Resistance10MOhmAbove", resistanceAxis, 1e7, -1200}),
    [](const testing::TestParamInfo<AxisFigure>& figure) {
        return std::string(figure.param.name);
    });

TEST(ChartScale, BaseLiesExactlyOnTheBottomEdge)
{
    // The value equals the base, and log10(1) is exactly 0, so no tolerance is needed.
    for (const LogAxis& axis : {resistanceAxis, frequencyAxis, resolutionAxis})
        EXPECT_EQ(valueToY(axis, axis.base), 3600.0);
}

TEST(ChartScale, EachAxisTopsOutThreeDecadesAboveItsBase)
{
    EXPECT_EQ(resistanceAxis.top(), 1e6);
    EXPECT_EQ(frequencyAxis.top(), 1e5);
    EXPECT_EQ(resolutionAxis.top(), 1.0);
    for (const LogAxis& axis : {resistanceAxis, frequencyAxis, resolutionAxis})
        EXPECT_NEAR(valueToY(axis, axis.top()), 0.0, 1e-9);
}

} // namespace
