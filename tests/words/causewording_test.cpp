#include "causewording.h"

#include "parameterfields.h"

#include <gtest/gtest.h>

namespace {

TEST(FailureInBrief, SaysTheCauseInAFewWords)
{
    using namespace field;
    const struct {
        Failure failure;
        const char* text;
    } cases[] = {
        {{FailureCause::NegativeParameter, {C}, {}}, "C が負"},
        {{FailureCause::FrequencyInfinite, {C, K}, {}}, "C と K が 0"},
        {{FailureCause::FrequencyStepInfinite, {N}, {}}, "N が 0"},
        {{FailureCause::NetworkShorted, {Rp}, {}}, "Rp が 0"},
        {{FailureCause::R25Negative, {R25}, {}}, "R25 が負"},
        {{FailureCause::ResistorNegative, {Rs}, {}}, "Rs が負"},
        {{FailureCause::ResistorNegative, {Rp}, {}}, "Rp が負"},
        {{FailureCause::CalculationOverflow, {R25}, {}}, "R25 が大きすぎる"},
        {{FailureCause::CalculationOverflow, {N}, {N}}, "N が小さすぎる"},
        {{FailureCause::CalculationUnderflow, {C}, {C}}, "C が小さすぎる"},
        {{FailureCause::CalculationUnderflow, {N, K}, {K}}, "N が大きすぎ、K が小さすぎる"},
        {{FailureCause::CalculationOverflow, {}, {}}, "値が大きすぎる"},
        {{FailureCause::CalculationUnderflow, {}, {}}, "値が小さすぎる"},
        {{FailureCause::NetworkShorted, {Rs}, {}}, "サーミスタの抵抗値と Rs の和が 0"},
        {{FailureCause::FrequencyStepNegative, {N}, {}}, "N が負"},
        {{FailureCause::FrequencyChangeLost, {B}, {}},
         "B が大きすぎるため発振周波数の変化が倍精度で表せない"},
        {{FailureCause::ResistanceOverflow, {B}, {}}, "B が大きすぎる"},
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
        const CauseWording& row = causeWording(
            {cause,
             {field::R25, field::B, field::C, field::Rs, field::Rp, field::N, field::K},
             {}});
        EXPECT_EQ(row.cause, cause) << c;
        EXPECT_FALSE(row.fields.has_value()) << c;
    }
}

} // namespace
