#include "numbertext.h"

#include <QString>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The words library writes its numbers without Qt; the desktop's texts stay as Qt
// wrote them. Doubles of every magnitude, and decimals near the texts' own values.
TEST(NumberText, AgreesWithQStringNumberOverEveryMagnitude)
{
    std::mt19937_64 random(20);
    std::vector<double> values;
    for (int i = 0; i < 4000; ++i) {
        const double any = std::bit_cast<double>(random());
        if (std::isfinite(any))
            values.push_back(any);
    }
    std::uniform_real_distribution<double> exponent(-8, 8);
    for (int i = 0; i < 4000; ++i)
        values.push_back(std::pow(10.0, exponent(random)));
    for (const double v : values) {
        for (const int precision : {1, 3, 6})
            ASSERT_EQ(numberText(v, 'g', precision),
                      QString::number(v, 'g', precision).toStdString())
                << v << " g" << precision;
        if (std::fabs(v) < 1e20) {
            for (const int decimals : {0, 1, 2, 6})
                ASSERT_EQ(numberText(v, 'f', decimals),
                          QString::number(v, 'f', decimals).toStdString())
                    << v << " f" << decimals;
        }
    }
}

} // namespace
