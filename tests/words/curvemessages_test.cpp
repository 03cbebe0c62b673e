#include "curvemessages.h"

#include "../model/defaults.h"
#include "parameterfields.h"
#include "splittext.h"

#include <gtest/gtest.h>

namespace {

struct CurvesCase {
    const char* name; // of the test case
    void (*change)(CircuitParameters&);
    const char* message; // empty: no message
};

class CurveFindings : public testing::TestWithParam<CurvesCase> {};

TEST_P(CurveFindings, SayWhatIsMissingWhyAndWhatToChange)
{
    CircuitParameters p = defaultParameters();
    GetParam().change(p);
    const auto curves = computeCurves(p);
    EXPECT_EQ(curveFindingsMessage(reportCurves(p, curves)), std::string(GetParam().message));
}

// The parameters in SI units: C = −0.01 μF is −1e-8 F, N = 1 a step of 22050 Hz.
INSTANTIATE_TEST_SUITE_P(
    Table, CurveFindings,
    testing::Values(
        CurvesCase{"Defaults", [](CircuitParameters&) {}, ""},
        // 10 kΩ at 25 °C runs below 1 kΩ near 100 °C: partly visible, so no message
        CurvesCase{"R25Is10k", [](CircuitParameters& p) { p.R25 = 10000; }, ""},
        CurvesCase{"NZero", [](CircuitParameters& p) { p.frequencyStep = 22050.0 / 0.0; },
                   "グラフに描けない曲線があります。\n"
                   "・温度分解能（0〜100 ℃ の全域）：N が 0 のため、周波数の刻み 44100 / 2 / N "
                   "が無限大になります。N には正の値を入力してください（例：2048）。"},
        CurvesCase{"NNegative", [](CircuitParameters& p) { p.frequencyStep = 22050.0 / -2048; },
                   "グラフに描けない曲線があります。\n"
                   "・温度分解能（0〜100 ℃ の全域）：N が負のため、周波数の刻み 44100 / 2 / N と"
                   "温度分解能が負になります。N には正の値を入力してください（例：2048）。"},
        // 0.417 × 2048 = 853 ℃ at 0 ℃, 0.0343 × 2048 = 70.3 ℃ at 100 ℃
        CurvesCase{"NOneWhollyAbove", [](CircuitParameters& p) { p.frequencyStep = 22050.0; },
                   "グラフに描けない曲線があります。\n"
                   "・温度分解能は 0〜100 ℃ の全域で 1 ℃ を超え、目盛の範囲（0.001〜1 ℃）の外"
                   "です。温度分解能は N に反比例するので、N を大きくしてください。"},
        // N = 10^6: 0.417 × 2048 / 10^6 = 0.000854 ℃ at 0 ℃, the coarsest
        CurvesCase{
            "NMillionWhollyBelow", [](CircuitParameters& p) { p.frequencyStep = 22050.0 / 1e6; },
            "グラフに描けない曲線があります。\n"
            "・温度分解能は 0〜100 ℃ の全域で 0.001 ℃ より細かく、目盛の範囲（0.001〜1 ℃）の下"
            "にあります。温度分解能は N に反比例するので、N を小さくすると目盛の範囲に入り"
            "ます。"},
        // 537 Hz × 1000 = 537 kHz at 0 ℃, the lowest frequency; the frequency changes
        // 1000 times faster, so 0.417 / 1000 ℃ is the coarsest resolution
        CurvesCase{
            "CThousandTimesSmaller", [](CircuitParameters& p) { p.C = 1e-11; },
            "グラフに描けない曲線があります。\n"
            "・発振周波数は 0〜100 ℃ の全域で 100 kHz を超え、目盛の範囲（100 Hz〜100 "
            "kHz）の外です。発振周波数は C と K に反比例するので、C か K を大きくして"
            "ください。\n"
            "・温度分解能は 0〜100 ℃ の全域で 0.001 ℃ より細かく、目盛の範囲（0.001〜1 ℃）の下"
            "にあります。温度分解能は N に反比例するので、N を小さくすると目盛の範囲に入り"
            "ます。"},
        // × 1000: 4.12 MΩ at 100 ℃, the lowest resistance; 18.7 Hz there, the highest
        // frequency; 1000 × 0.0343 = 34 ℃, the finest resolution
        CurvesCase{"R25ThousandTimesLarger", [](CircuitParameters& p) { p.R25 = 4.7e7; },
                   "グラフに描けない曲線があります。\n"
                   "・抵抗値は 0〜100 ℃ の全域で 1000 kΩ を超え、目盛の範囲（1〜1000 kΩ）の外"
                   "です。抵抗値は R25 に比例するので、R25 を小さくしてください。\n"
                   "・発振周波数は 0〜100 ℃ の全域で 100 Hz 未満となり、目盛の範囲（100 Hz〜"
                   "100 kHz）の外です。発振周波数は C と K に反比例するので、C か K を小さくし"
                   "てください。\n"
                   "・温度分解能は 0〜100 ℃ の全域で 1 ℃ を超え、目盛の範囲（0.001〜1 ℃）の外"
                   "です。温度分解能は N に反比例するので、N を大きくしてください。"},
        CurvesCase{"CZero", [](CircuitParameters& p) { p.C = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数と温度分解能（0〜100 ℃ の全域）：C が 0 のため、発振周波数が無限"
                   "大になります。C には正の値を入力してください（例：0.01）。"},
        CurvesCase{"CAndKZero",
                   [](CircuitParameters& p) {
                       p.C = 0;
                       p.K = 0;
                   },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数と温度分解能（0〜100 ℃ の全域）：C と K が 0 のため、発振周波数"
                   "が無限大になります。C と K には正の値を入力してください（例：C = 0.01、K = "
                   "1.3）。"},
        CurvesCase{"CNegative", [](CircuitParameters& p) { p.C = -1e-8; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数と温度分解能（0〜100 ℃ の全域）：C が負のため、発振周波数が負に"
                   "なります。C には正の値を入力してください（例：0.01）。"},
        CurvesCase{"RpZero", [](CircuitParameters& p) { p.Rp = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数と温度分解能（0〜100 ℃ の全域）：Rp が 0 のため回路が短絡し、"
                   "発振周波数が無限大になります。Rp には正の値を入力してください（例："
                   "1000000）。"},
        CurvesCase{"BZero", [](CircuitParameters& p) { p.B = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・温度分解能（0〜100 ℃ の全域）：B が 0 のため、発振周波数が温度で変わらず"
                   "、温度分解能が無限大になります。B にはサーミスタの B 定数を入力してください"
                   "（例：3610）。"},
        CurvesCase{"BNegative", [](CircuitParameters& p) { p.B = -3610; },
                   "グラフに描けない曲線があります。\n"
                   "・温度分解能（0〜100 ℃ の全域）：B が負のため、温度が上がると発振周波数が"
                   "下がり、温度分解能が負になります。負の値は対数目盛に描けません。B には正の値"
                   "を入力してください（例：3610）。"},
        CurvesCase{"KNegative", [](CircuitParameters& p) { p.K = -1.3; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数と温度分解能（0〜100 ℃ の全域）：K が負のため、発振周波数が負に"
                   "なります。K には正の値を入力してください（例：1.3）。"},
        // R = 1e303 Ω × 3.03 at 0 ℃ stays finite, (R + Rs) × Rp = 3e312 does not
        CurvesCase{"R25Overflows", [](CircuitParameters& p) { p.R25 = 1e303; },
                   "グラフに描けない曲線があります。\n"
                   "・抵抗値は 0〜100 ℃ の全域で 1000 kΩ を超え、目盛の範囲（1〜1000 kΩ）の外"
                   "です。抵抗値は R25 に比例するので、R25 を小さくしてください。\n"
                   "・発振周波数と温度分解能（0〜100 ℃ の全域）：R25 と Rp の値が大きすぎて、"
                   "計算の途中で倍精度で扱える範囲を超えます。R25 と Rp の桁を見直してください"
                   "（例：R25 = 47、Rp = 1000000）。"},
        // R(θ) = 0: no resistance, and a frequency, (1/K/C)/(Rs ∥ Rp), that no
        // temperature changes
        CurvesCase{"R25Zero", [](CircuitParameters& p) { p.R25 = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・抵抗値と温度分解能（0〜100 ℃ の全域）：R25 が 0 のため、抵抗値が 0 になり、"
                   "対数目盛に描けません。R25 には正の値を入力してください（例：47）。"}),
    [](const testing::TestParamInfo<CurvesCase>& param) { return std::string(param.param.name); });

TEST(CurveFindings, AHugeBGivesAHeadingAndEachReasonOnItsOwnLine)
{
    CircuitParameters p = defaultParameters();
    p.B = 1e7;
    const auto lines = splitText(curveFindingsMessage(reportCurves(p, computeCurves(p))), "\n");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string("グラフに描けない曲線があります。"));
    // Up to 18 ℃ the exponential overflows, and all three curves miss it alike.
    EXPECT_EQ(lines[1], std::string("・抵抗値、発振周波数と温度分解能（0〜18 ℃）：R25 または B "
                                    "が大きすぎて、抵抗値が倍精度で扱える範囲を超えます。R25 "
                                    "と B を見直してください（例：R25 = 47、B = 3610）。"));
    EXPECT_EQ(lines[2], std::string("・抵抗値（32〜100 ℃）：B が大きすぎて、抵抗値が倍精度で"
                                    "扱える範囲を下回り、0 になります。B を見直してください（例"
                                    "：3610）。"));
    // At 19 ℃ the resistance is finite, but (R + Rs) × Rp is not.
    EXPECT_TRUE(
        lines[3].starts_with(std::string("・発振周波数（19 ℃）：R25、B と Rp の値が大きすぎて")));
}

// Each cause as the diagnosis gives it, on a frequency curve missing everywhere: the
// wording, the fields it names and their defaults as the example.
TEST(CurveFindings, EachCauseNamesItsFieldsAndTheirDefaults)
{
    const std::uint8_t Rs = 1u << field::Rs, Rp = 1u << field::Rp, C = 1u << field::C,
                       R25 = 1u << field::R25;
    const struct {
        Failure failure;
        const char* cause;
    } cases[] = {
        {{FailureCause::R25Negative, R25},
         "R25 が負のため、抵抗値が負になり、対数目盛に描けません。R25 には正の値を入力してください"
         "（例：47）。"},
        {{FailureCause::NetworkShorted, Rs},
         "サーミスタの抵抗値と Rs の和が 0 になって回路が短絡し、発振周波数が無限大になります。"
         "Rs を見直してください（例：1）。"},
        {{FailureCause::NetworkShorted, Rs | Rp},
         "(R + Rs) + Rp が 0 になり、合成抵抗 Reff を計算できません。Rs と Rp を見直してください"
         "（例：Rs = 1、Rp = 1000000）。"},
        {{FailureCause::ResistanceOverflow, 1u << field::B},
         "B が大きすぎて、抵抗値が倍精度で扱える範囲を超えます。B "
         "を見直してください（例：3610）。"},
        {{FailureCause::FrequencyConstant, 0},
         "発振周波数が 0.1 ℃ の温度変化で変わらず、温度分解能が無限大になります。B、Rs と Rp を"
         "見直してください。"},
        {{FailureCause::FrequencyFalls, C | Rp},
         "温度が上がると発振周波数が下がるため、温度分解能が負になります。C と Rp を見直してくだ"
         "さい。"},
        {{FailureCause::FrequencyFalls, 0},
         "温度が上がると発振周波数が下がるため、温度分解能が負になります。Rs、Rp、C と K を見直"
         "してください。"},
        {{FailureCause::CalculationUnderflow, R25 | Rp},
         "R25 と Rp の値が小さすぎて、計算の途中で倍精度で扱える範囲を下回り、0 になります。R25 "
         "と Rp の桁を見直してください（例：R25 = 47、Rp = 1000000）。"},
        {{FailureCause::CalculationOverflow, 0},
         "値が大きすぎるか小さすぎて、計算の途中で倍精度で扱える範囲を外れます。桁の大きすぎる値"
         "や小さすぎる値がないか、各欄を見直してください。"},
        {{FailureCause::CalculationUnderflow, 0},
         "値が大きすぎるか小さすぎて、計算の途中で倍精度で扱える範囲を外れます。桁の大きすぎる値"
         "や小さすぎる値がないか、各欄を見直してください。"},
    };
    for (const auto& c : cases) {
        std::array<CurveReport, 3> reports{};
        reports[1].quantity = CurveQuantity::Frequency;
        reports[1].missing = {{c.failure, {{0, 100}}}};
        EXPECT_EQ(
            curveFindingsMessage(reports),
            std::string("グラフに描けない曲線があります。\n・発振周波数（0〜100 ℃ の全域）：") +
                std::string(c.cause))
            << c.cause;
    }
}

} // namespace
