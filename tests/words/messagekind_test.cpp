#include "messagekind.h"

#include "defaults.h"
#include "parameterfields.h"

#include <gtest/gtest.h>

namespace {

struct KindCase {
    const char* name; // of the test case
    void (*change)(FieldValues&);
    MessageKind kind;
};

class CurveFindingsKind : public testing::TestWithParam<KindCase> {};

TEST_P(CurveFindingsKind, IsInformationWhereNothingIsAtFault)
{
    FieldValues v = defaultFieldValues();
    GetParam().change(v);
    const auto curves = computeCurves(parametersOf(v));
    EXPECT_EQ(curveFindingsKind(curveFindings(v, reportCurves(v, curves))), GetParam().kind);
}

// In the window's units. The resolution runs from 0.417 ℃ at 0 ℃ to 0.0343 ℃ at
// 100 ℃ for N = 2048 and scales with 2048 / N: for N = 1000000 its coarsest is
// 0.417 × 0.002048 ≈ 0.00085 ℃, wholly under the axis's 0.001 ℃.
INSTANTIATE_TEST_SUITE_P(
    Table, CurveFindingsKind,
    testing::Values(
        KindCase{"ResolutionFinerThanTheAxis", [](FieldValues& v) { v[field::N] = 1e6; },
                 MessageKind::Information},
        // C a thousand times larger puts the frequency under 100 Hz: that is a fault
        // beside the fine resolution, and the resolution then lies on its axis again.
        KindCase{"FrequencyBelowBesideIt",
                 [](FieldValues& v) {
                     v[field::N] = 1e6;
                     v[field::C] = 10;
                 },
                 MessageKind::Warning},
        // N = 10: the finest is 0.0343 × 204.8 ≈ 7.0 ℃, wholly over the axis's 1 ℃.
        KindCase{"ResolutionCoarserThanTheAxis", [](FieldValues& v) { v[field::N] = 10; },
                 MessageKind::Warning},
        KindCase{"NegativeB", [](FieldValues& v) { v[field::B] = -3610; }, MessageKind::Warning},
        KindCase{"NZero", [](FieldValues& v) { v[field::N] = 0; }, MessageKind::Warning},
        KindCase{"UnitSlipInR25", [](FieldValues& v) { v[field::R25] = 47000; },
                 MessageKind::Warning},
        // R25 a thousand times larger makes the resolution a thousand times coarser:
        // for N = 10^9 that is 0.417 × 2.048e-6 × 1000 ≈ 0.00085 ℃ at its coarsest, still
        // under the axis, beside a resistance over it.
        KindCase{"ResolutionFinerBesideAUnitSlip",
                 [](FieldValues& v) {
                     v[field::N] = 1e9;
                     v[field::R25] = 47000;
                 },
                 MessageKind::Warning}),
    [](const testing::TestParamInfo<KindCase>& param) { return std::string(param.param.name); });

} // namespace
