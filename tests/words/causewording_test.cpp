/*
 * Checks how a failure's cause and fields become words, at three levels: the brief phrase alone,
 * the wording row picked for a cause, and the phrase inside the chart summary. The first and last
 * tests build failures by hand, so causes can be checked without finding inputs that produce them.
 * The summary test computes the default curves once, then replaces the resolution's report with
 * one planted failure for each case.
 */
#include "causewording.h"

#include "chartsummary.h"
#include "defaults.h"
#include "parameterfields.h"
#include "splittext.h"

#include <gtest/gtest.h>

namespace {

TEST(FailureInBrief, SaysTheCauseInAFewWords)
{
    using namespace field;
    // A failure holds its cause, the fields it names, and those of them that are too small. For a
    // calculation out of range, a named field absent from the last list reads as too large: {N, K}
    // with {K} gives N too large and K too small. With no field named, the phrase speaks of a
    // value instead.
    const struct {
        Failure failure;
        const char* text;
    } cases[] = {
        {{FailureCause::NegativeParameter, {C}, {}}, "C が負"},
        {{FailureCause::FrequencyInfinite, {C, K}, {}}, "C・K が 0"},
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
    // The loop visits the values from 0 to CalculationUnderflow, so a cause placed after that one
    // is checked only once this bound is moved.
    for (int c = 0; c <= static_cast<int>(FailureCause::CalculationUnderflow); ++c) {
        const auto cause = static_cast<FailureCause>(c);
        const Failure everyField{
            cause, {field::R25, field::B, field::C, field::Rs, field::Rp, field::N, field::K}, {}};
        const CauseWording& row = causeWording(everyField);
        // A lookup that fell through to another cause's row would still return a row; comparing
        // the cause exposes that.
        EXPECT_EQ(row.cause, cause) << c;
        // A row without a field list is the one that holds for any fields.
        EXPECT_FALSE(row.fields.has_value()) << c;
    }
}

// Every row as the summary shows it, on a resolution missing everywhere: what is left
// of the value and the cause in a few words. A row moved into another cause's group
// would change its words here.
TEST(CauseWording, EveryRowInTheSummary)
{
    using namespace field;
    using enum FailureCause;
    // The words before the brackets depend on the cause, those inside on the fields as well:
    // NetworkShorted reads as Rp being 0 for {Rp}, but as a zero sum with Rs for {Rs}.
    const struct {
        Failure failure;
        const char* summary;
    } cases[] = {
        {{R25Zero, {R25}, {}}, "対数目盛に描けません（R25 が 0）"},
        {{R25Negative, {R25}, {}}, "対数目盛に描けません（R25 が負）"},
        {{ResistanceOverflow, {R25, B}, {}}, "計算できません（R25 または B が大きすぎる）"},
        {{ResistanceOverflow, {B}, {}}, "計算できません（B が大きすぎる）"},
        {{ResistanceOverflow, {}, {}}, "計算できません（値が大きすぎる）"},
        {{ResistanceUnderflow, {B}, {}}, "計算できません（B が大きすぎる）"},
        {{ResistanceUnderflow, {}, {}}, "計算できません（値が小さすぎる）"},
        {{NetworkShorted, {Rp}, {}}, "計算できません（Rp が 0）"},
        {{NetworkShorted, {Rs}, {}}, "計算できません（サーミスタの抵抗値と Rs の和が 0）"},
        {{FrequencyInfinite, {C, K}, {}}, "計算できません（C・K が 0）"},
        {{NegativeParameter, {K}, {}}, "対数目盛に描けません（K が負）"},
        {{ResistorNegative, {Rs}, {}}, "描きません（Rs が負）"},
        {{ResistorNegative, {Rp}, {}}, "描きません（Rp が負）"},
        {{ResistorNegative, {Rs, Rp}, {}}, "描きません（Rs・Rp が負）"},
        {{FrequencyStepInfinite, {N}, {}}, "計算できません（N が 0）"},
        {{FrequencyStepNegative, {N}, {}}, "対数目盛に描けません（N が負）"},
        {{FrequencyUnchanged, {B}, {}}, "計算できません（B が 0）"},
        {{FrequencyUnchanged, {R25}, {}}, "計算できません（R25 が 0）"},
        {{BNegative, {B}, {}}, "対数目盛に描けません（B が負）"},
        {{FrequencyFalls, {}, {}}, "対数目盛に描けません（温度が上がると発振周波数が下がる）"},
        {{FrequencyFalls, {R25, K}, {}}, "対数目盛に描けません（R25・K が負）"},
        {{FrequencyChangeLost, {}, {}}, "計算できません（発振周波数の変化が倍精度で表せない）"},
        {{FrequencyChangeLost, {R25}, {R25}},
         "計算できません（R25 が小さすぎるため発振周波数の変化が倍精度で表せない）"},
        {{CalculationOverflow, {}, {}}, "計算できません（値が大きすぎる）"},
        {{CalculationOverflow, {R25}, {}}, "計算できません（R25 が大きすぎる）"},
        {{CalculationOverflow, {N}, {N}}, "計算できません（N が小さすぎる）"},
        {{CalculationUnderflow, {}, {}}, "計算できません（値が小さすぎる）"},
        {{CalculationUnderflow, {C}, {C}}, "計算できません（C が小さすぎる）"},
    };
    const auto curves = computeCurves(defaultParameters());
    for (const auto& c : cases) {
        // Made anew for each case, since the third report is overwritten below.
        auto reports = reportCurves(defaultFieldValues(), curves);
        // Clearing the report drops what was found for the default curve, and its quantity too,
        // which is why that is set again.
        reports[2] = CurveReport{};
        reports[2].quantity = CurveQuantity::Resolution;
        // One range from 0 to 100 covers every degree, so the summary gives the reason in place of
        // figures.
        reports[2].missing = {{c.failure, {{0, 100}}}};
        EXPECT_EQ(splitText(chartSummary(curves, reports), "／")[2],
                  std::string("温度分解能：") + c.summary)
            << c.summary;
    }
}

} // namespace
