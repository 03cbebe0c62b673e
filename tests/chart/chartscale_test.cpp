#include "chartscale.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartScale, TemperatureRunsAcrossThePlotArea)
{
    EXPECT_EQ(temperatureToX(0), 0.0);
    EXPECT_EQ(temperatureToX(5), 180.0);
    EXPECT_EQ(temperatureToX(25), 900.0);
    EXPECT_EQ(temperatureToX(100), 3600.0);
}

struct AxisFigure {
    LogAxis axis;
    double value;
    double y;
};

class ValueToY : public testing::TestWithParam<AxisFigure> {};

TEST_P(ValueToY, PutsDecadesTwelveHundredTwipsApart)
{
    const AxisFigure f = GetParam();
    EXPECT_NEAR(valueToY(f.axis, f.value), f.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, ValueToY,
    testing::Values(AxisFigure{resistanceAxis, 1000, 3600}, AxisFigure{resistanceAxis, 1e5, 1200},
                    AxisFigure{resistanceAxis, 1e6, 0}, AxisFigure{frequencyAxis, 100, 3600},
                    AxisFigure{frequencyAxis, 1000, 2400}, AxisFigure{frequencyAxis, 1e5, 0},
                    AxisFigure{resolutionAxis, 0.001, 3600}, AxisFigure{resolutionAxis, 1, 0},
                    // outside the area: below the base and above the top decade
                    AxisFigure{frequencyAxis, 10, 4800}, AxisFigure{resistanceAxis, 1e7, -1200}));

TEST(ChartScale, BaseLiesExactlyOnTheBottomEdge)
{
    for (const LogAxis& axis : {resistanceAxis, frequencyAxis, resolutionAxis})
        EXPECT_EQ(valueToY(axis, axis.base), 3600.0);
}

} // namespace
