#include "causewording.h"

#include "../model/defaults.h"
#include "chartsummary.h"
#include "parameterfields.h"
#include "splittext.h"

#include <gtest/gtest.h>

namespace {

TEST(FailureInBrief, SaysTheCauseInAFewWords)
{
    const struct {
        Failure failure;
        const char* text;
    } cases[] = {
        {{FailureCause::NegativeParameter, 1u << field::C}, "C が負"},
        {{FailureCause::FrequencyInfinite, (1u << field::C) | (1u << field::K)}, "C と K が 0"},
        {{FailureCause::FrequencyStepInfinite, 1u << field::N}, "N が 0"},
        {{FailureCause::NetworkShorted, 1u << field::Rp}, "Rp が 0"},
        {{FailureCause::R25Negative, 1u << field::R25}, "R25 が負"},
        {{FailureCause::CalculationOverflow, (1u << field::R25) | (1u << field::Rp)},
         "R25 と Rp が大きすぎる"},
        {{FailureCause::CalculationOverflow, 0}, "値が大きすぎる"},
        {{FailureCause::NetworkShorted, 1u << field::Rs}, "サーミスタの抵抗値と Rs の和が 0"},
        {{FailureCause::NetworkShorted, (1u << field::Rs) | (1u << field::Rp)},
         "(R + Rs) + Rp が 0"},
        {{FailureCause::FrequencyStepNegative, 1u << field::N}, "N が負"},
        {{FailureCause::CalculationUnderflow, 1u << field::K}, "K が小さすぎる"},
        {{FailureCause::CalculationUnderflow, 0}, "値が小さすぎる"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failureInBrief(c.failure), std::string(c.text)) << c.text;
}

// A cause added to the model without a row of its own would be told as a step out of
// range; each has one that holds for any fields.
TEST(CauseWording, EveryCauseHasARowForAnyFields)
{
    for (int c = 0; c <= static_cast<int>(FailureCause::CalculationUnderflow); ++c) {
        const auto cause = static_cast<FailureCause>(c);
        const CauseWording& row = causeWording({cause, 0x7f});
        EXPECT_EQ(row.cause, cause) << c;
        EXPECT_FALSE(row.fields.has_value()) << c;
    }
}

// Every row as the summary shows it, on a resolution missing everywhere: what is left
// of the value and the cause in a few words. A row moved into another cause's group
// would change its words here.
TEST(CauseWording, EveryRowInTheSummary)
{
    constexpr std::uint8_t R25 = 1u << field::R25, B = 1u << field::B, C = 1u << field::C,
                           Rs = 1u << field::Rs, Rp = 1u << field::Rp, N = 1u << field::N,
                           K = 1u << field::K;
    using enum FailureCause;
    const struct {
        Failure failure;
        const char* summary;
    } cases[] = {
        {{R25Zero, R25}, "対数目盛に描けません（R25 が 0）"},
        {{R25Negative, R25}, "対数目盛に描けません（R25 が負）"},
        {{ResistanceOverflow, R25 | B}, "計算できません（R25 または B が大きすぎる）"},
        {{ResistanceOverflow, B}, "計算できません（B が大きすぎる）"},
        {{ResistanceUnderflow, B}, "計算できません（B が大きすぎる）"},
        {{NetworkShorted, Rp}, "計算できません（Rp が 0）"},
        {{NetworkShorted, Rs}, "計算できません（サーミスタの抵抗値と Rs の和が 0）"},
        {{NetworkShorted, Rs | Rp}, "計算できません（(R + Rs) + Rp が 0）"},
        {{FrequencyInfinite, C | K}, "計算できません（C と K が 0）"},
        {{NegativeParameter, K}, "対数目盛に描けません（K が負）"},
        {{FrequencyStepInfinite, N}, "計算できません（N が 0）"},
        {{FrequencyStepNegative, N}, "対数目盛に描けません（N が負）"},
        {{BZero, B}, "計算できません（B が 0）"},
        {{BNegative, B}, "対数目盛に描けません（B が負）"},
        {{FrequencyConstant, 0}, "計算できません（発振周波数が温度で変わらない）"},
        {{FrequencyConstant, B | Rs}, "計算できません（発振周波数が温度で変わらない）"},
        {{FrequencyFalls, 0}, "対数目盛に描けません（温度が上がると発振周波数が下がる）"},
        {{FrequencyFalls, Rs | K}, "対数目盛に描けません（温度が上がると発振周波数が下がる）"},
        {{CalculationOverflow, 0}, "計算できません（値が大きすぎる）"},
        {{CalculationOverflow, R25 | Rp}, "計算できません（R25 と Rp が大きすぎる）"},
        {{CalculationUnderflow, 0}, "計算できません（値が小さすぎる）"},
        {{CalculationUnderflow, C}, "計算できません（C が小さすぎる）"},
    };
    const CircuitParameters p = defaultParameters();
    const auto curves = computeCurves(p);
    for (const auto& c : cases) {
        auto reports = reportCurves(p, curves);
        reports[2] = CurveReport{};
        reports[2].quantity = CurveQuantity::Resolution;
        reports[2].missing = {{c.failure, {{0, 100}}}};
        EXPECT_EQ(splitText(chartSummary(curves, reports), "／")[2],
                  std::string("温度分解能：") + c.summary)
            << c.summary;
    }
}

} // namespace
