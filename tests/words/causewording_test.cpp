#include "causewording.h"

#include "parameterfields.h"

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

} // namespace
