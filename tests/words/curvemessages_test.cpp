#include "curvemessages.h"

#include "chartcalculation.h"
#include "defaults.h"
#include "parameterfields.h"

#include "splittext.h"

#include <gtest/gtest.h>

namespace {

struct CurvesCase {
    const char* name; // of the test case
    void (*change)(FieldValues&);
    const char* message; // empty: no message
};

class CurveFindings : public testing::TestWithParam<CurvesCase> {};

TEST_P(CurveFindings, SayWhatIsMissingWhyAndWhatToChange)
{
    FieldValues v = defaultFieldValues();
    GetParam().change(v);
    EXPECT_EQ(curveFindingsMessage(calculateChart(v).findings), std::string(GetParam().message));
}

// The numbers typed in the window's units: R25, Rs and Rp in kΩ, C in μF; N = 1 is a
// step of 22050 Hz.
INSTANTIATE_TEST_SUITE_P(
    Table, CurveFindings,
    testing::Values(
        CurvesCase{"Defaults", [](FieldValues&) {}, ""},
        // 10 kΩ at 25 °C runs below 1 kΩ near 100 °C: partly visible, so no message
        CurvesCase{"R25Is10k", [](FieldValues& v) { v[field::R25] = 10; }, ""},
        CurvesCase{"NZero", [](FieldValues& v) { v[field::N] = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・温度分解能（0〜100 ℃ の全域）：N が 0 のため、周波数の刻み 44100 / 2 / N "
                   "が無限大になります。N には正の値を入力してください（例：2048）。"},
        CurvesCase{"NNegative", [](FieldValues& v) { v[field::N] = -2048; },
                   "グラフに描けない曲線があります。\n"
                   "・温度分解能（0〜100 ℃ の全域）：N が負のため、周波数の刻み 44100 / 2 / N と"
                   "温度分解能が負になります。N には正の値を入力してください（例：2048）。"},
        // 0.417 × 2048 = 853 ℃ at 0 ℃, 0.0343 × 2048 = 70.3 ℃ at 100 ℃
        CurvesCase{"NOneWhollyAbove", [](FieldValues& v) { v[field::N] = 1; },
                   "グラフに描けない曲線があります。\n"
                   "・温度分解能は 0〜100 ℃ の全域で 1 ℃ を超え、目盛の範囲（0.001〜1 ℃）の外"
                   "です。\n"
                   "・温度分解能が目盛の範囲の外にあるのは、N が小さすぎるためです。N を大きく"
                   "してください（例：2048）。"},
        // N = 10^6: 0.417 × 2048 / 10^6 = 0.000854 ℃ at 0 ℃, the coarsest
        CurvesCase{"NMillionWhollyBelow", [](FieldValues& v) { v[field::N] = 1e6; },
                   "グラフに描けない曲線があります。\n"
                   "・温度分解能は 0〜100 ℃ の全域で 0.001 ℃ より細かく、目盛の範囲（0.001〜1 ℃）"
                   "の下にあります。温度分解能は N に反比例するので、N を小さくすると目盛の範囲に"
                   "入ります。"},
        // 537 Hz × 1000 = 537 kHz at 0 ℃, the lowest frequency; the frequency changes
        // 1000 times faster, so 0.417 / 1000 ℃ is the coarsest resolution
        CurvesCase{"CThousandTimesSmaller", [](FieldValues& v) { v[field::C] = 0.00001; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数は 0〜100 ℃ の全域で 100 kHz を超え、目盛の範囲（100 Hz〜100 "
                   "kHz）の外です。\n"
                   "・温度分解能は 0〜100 ℃ の全域で 0.001 ℃ より細かく、目盛の範囲（0.001〜1 ℃）"
                   "の下にあります。\n"
                   "・発振周波数と温度分解能が目盛の範囲の外にあるのは、C が小さすぎるためです。"
                   "C は μF 単位で入力します（10 nF なら 0.01）。"},
        // × 1000: 4.12 MΩ at 100 ℃, the lowest resistance; 18.7 Hz there, the highest
        // frequency; 1000 × 0.0343 = 34 ℃, the finest resolution
        // R25 = 47000, meant in ohms: one field moves all three curves
        CurvesCase{"R25InOhms", [](FieldValues& v) { v[field::R25] = 47000; },
                   "グラフに描けない曲線があります。\n"
                   "・抵抗値は 0〜100 ℃ の全域で 1000 kΩ を超え、目盛の範囲（1〜1000 kΩ）の外"
                   "です。\n"
                   "・発振周波数は 0〜100 ℃ の全域で 100 Hz 未満となり、目盛の範囲（100 Hz〜"
                   "100 kHz）の外です。\n"
                   "・温度分解能は 0〜100 ℃ の全域で 1 ℃ を超え、目盛の範囲（0.001〜1 ℃）の外"
                   "です。\n"
                   "・抵抗値、発振周波数と温度分解能が目盛の範囲の外にあるのは、R25 が大きすぎる"
                   "ためです。R25 は kΩ 単位で入力します（47000 Ω なら 47）。"},
        // Rs = 1000, meant in ohms: 1 MΩ in series keeps the frequency under 77 Hz
        CurvesCase{"RsInOhms", [](FieldValues& v) { v[field::Rs] = 1000; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数は 0〜100 ℃ の全域で 100 Hz 未満となり、目盛の範囲（100 Hz〜"
                   "100 kHz）の外です。\n"
                   "・温度分解能は 0〜100 ℃ の全域で 1 ℃ を超え、目盛の範囲（0.001〜1 ℃）の外"
                   "です。\n"
                   "・発振周波数と温度分解能が目盛の範囲の外にあるのは、Rs が大きすぎるためです。"
                   "Rs は kΩ 単位で入力します（1000 Ω なら 1）。"},
        // Two fields off: neither alone puts the curves back, and each curve keeps the
        // remedy of the field it follows
        CurvesCase{"R25AndCBothOff",
                   [](FieldValues& v) {
                       v[field::R25] = 47000;
                       v[field::C] = 1000;
                   },
                   "グラフに描けない曲線があります。\n"
                   "・抵抗値は 0〜100 ℃ の全域で 1000 kΩ を超え、目盛の範囲（1〜1000 kΩ）の外"
                   "です。抵抗値は R25 に比例するので、R25 を小さくしてください。\n"
                   "・発振周波数は 0〜100 ℃ の全域で 100 Hz 未満となり、目盛の範囲（100 Hz〜"
                   "100 kHz）の外です。発振周波数は C と K に反比例するので、C か K を小さくし"
                   "てください。\n"
                   "・温度分解能は 0〜100 ℃ の全域で 1 ℃ を超え、目盛の範囲（0.001〜1 ℃）の外"
                   "です。温度分解能は N に反比例するので、N を大きくしてください。"},
        CurvesCase{"CZero", [](FieldValues& v) { v[field::C] = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数と温度分解能（0〜100 ℃ の全域）：C が 0 のため、発振周波数が無限"
                   "大になります。C には正の値を入力してください（例：0.01）。"},
        CurvesCase{"CAndKZero",
                   [](FieldValues& v) {
                       v[field::C] = 0;
                       v[field::K] = 0;
                   },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数と温度分解能（0〜100 ℃ の全域）：C と K が 0 のため、発振周波数"
                   "が無限大になります。C と K には正の値を入力してください（例：C = 0.01、K = "
                   "1.3）。"},
        CurvesCase{"CNegative", [](FieldValues& v) { v[field::C] = -0.01; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数と温度分解能（0〜100 ℃ の全域）：C が負のため、発振周波数が負に"
                   "なります。C には正の値を入力してください（例：0.01）。"},
        CurvesCase{"RpZero", [](FieldValues& v) { v[field::Rp] = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数と温度分解能（0〜100 ℃ の全域）：Rp が 0 のため回路が短絡し、"
                   "発振周波数が無限大になります。Rp には正の値を入力してください（例："
                   "1000000）。"},
        CurvesCase{"BZero", [](FieldValues& v) { v[field::B] = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・温度分解能（0〜100 ℃ の全域）：B が 0 のため、発振周波数が温度で変わらず"
                   "、温度分解能が無限大になります。B にはサーミスタの B 定数を入力してください"
                   "（例：3610）。"},
        CurvesCase{"BNegative", [](FieldValues& v) { v[field::B] = -3610; },
                   "グラフに描けない曲線があります。\n"
                   "・温度分解能（0〜100 ℃ の全域）：B が負のため、温度が上がると発振周波数が"
                   "下がり、温度分解能が負になります。負の値は対数目盛に描けません。B には正の値"
                   "を入力してください（例：3610）。"},
        CurvesCase{"KNegative", [](FieldValues& v) { v[field::K] = -1.3; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数と温度分解能（0〜100 ℃ の全域）：K が負のため、発振周波数が負に"
                   "なります。K には正の値を入力してください（例：1.3）。"},
        // R = 1e303 Ω × 3.03 at 0 ℃ stays finite, (R + Rs) × Rp = 3e312 does not; Rp
        // holds its default and is not named
        CurvesCase{
            "R25Overflows", [](FieldValues& v) { v[field::R25] = 1e300; },
            "グラフに描けない曲線があります。\n"
            "・抵抗値は 0〜100 ℃ の全域で 1000 kΩ を超え、目盛の範囲（1〜1000 kΩ）の外"
            "です。\n"
            "・発振周波数と温度分解能（0〜100 ℃ の全域）：R25 の値が大きすぎて、"
            "計算の途中で倍精度で扱える範囲を超えます。R25 の桁を見直してください（例：47）。\n"
            "・抵抗値が目盛の範囲の外にあるのは、R25 が大きすぎるためです。R25 は kΩ 単位"
            "で入力します（47000 Ω なら 47）。"},
        // R = 3e-297 Ω at most: R + Rs is Rs = 1000 Ω at every degree, and the
        // frequency does not move
        CurvesCase{"R25Tiny", [](FieldValues& v) { v[field::R25] = 1e-300; },
                   "グラフに描けない曲線があります。\n"
                   "・抵抗値は 0〜100 ℃ の全域で 1 kΩ 未満となり、目盛の範囲（1〜1000 kΩ）の外"
                   "です。\n"
                   "・温度分解能（0〜100 ℃ の全域）：R25 の値が小さすぎて、0.1 ℃ の温度変化に"
                   "よる発振周波数の変化が倍精度で表せる差より小さくなり、温度分解能を計算でき"
                   "ません。R25 を見直してください（例：47）。\n"
                   "・抵抗値が目盛の範囲の外にあるのは、R25 が小さすぎるためです。R25 は kΩ 単位"
                   "で入力します（47000 Ω なら 47）。"},
        // 1e-320 × 0.000001 F rounds to 0: C is not 0, it is too small
        CurvesCase{"CTiny", [](FieldValues& v) { v[field::C] = 1e-320; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数と温度分解能（0〜100 ℃ の全域）：C の値が小さすぎて、計算の途中"
                   "で倍精度で扱える範囲を下回り、0 になります。C の桁を見直してください（例："
                   "0.01）。"},
        // 22050 / 1e-306 overflows: N is not 0, it is too small
        CurvesCase{"NTiny", [](FieldValues& v) { v[field::N] = 1e-306; },
                   "グラフに描けない曲線があります。\n"
                   "・温度分解能（0〜100 ℃ の全域）：N の値が小さすぎて、計算の途中で倍精度で扱える"
                   "範囲を超えます。N の桁を見直してください（例：2048）。"},
        CurvesCase{"RsNegative", [](FieldValues& v) { v[field::Rs] = -1; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数と温度分解能（0〜100 ℃ の全域）：Rs が負です。負の抵抗では回路"
                   "にならないため、発振周波数と温度分解能を描きません。Rs には 0 以上の値を入力"
                   "してください（例：1）。"},
        CurvesCase{"RpNegative", [](FieldValues& v) { v[field::Rp] = -1000; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数と温度分解能（0〜100 ℃ の全域）：Rp が負です。負の抵抗では回路"
                   "にならないため、発振周波数と温度分解能を描きません。Rp には正の値を入力して"
                   "ください（例：1000000）。"},
        // R(θ) = 0: no resistance, and a frequency, (1/K/C)/(Rs ∥ Rp), that no
        // temperature changes
        CurvesCase{"R25Zero", [](FieldValues& v) { v[field::R25] = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・抵抗値と温度分解能（0〜100 ℃ の全域）：R25 が 0 のため、抵抗値が 0 になり、"
                   "対数目盛に描けません。R25 には正の値を入力してください（例：47）。"}),
    [](const testing::TestParamInfo<CurvesCase>& param) { return std::string(param.param.name); });

TEST(CurveFindings, AHugeBGivesAHeadingAndEachReasonOnItsOwnLine)
{
    FieldValues v = defaultFieldValues();
    v[field::B] = 1e7;
    const auto lines = splitText(curveFindingsMessage(calculateChart(v).findings), "\n");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string("グラフに描けない曲線があります。"));
    // Up to 18 ℃ the exponential overflows, and all three curves miss it alike; the
    // exponent holds B alone.
    EXPECT_EQ(lines[1], std::string("・抵抗値、発振周波数と温度分解能（0〜18 ℃）：B が大きすぎて"
                                    "、抵抗値が倍精度で扱える範囲を超えます。B を見直してください"
                                    "（例：3610）。"));
    // From 32 ℃ exp falls to 0 at both samples of the resolution too: its frequency
    // does not move for that same reason.
    EXPECT_EQ(lines[2], std::string("・抵抗値と温度分解能（32〜100 ℃）：B が大きすぎて、抵抗値が"
                                    "倍精度で扱える範囲を下回り、0 になります。B を見直してくださ"
                                    "い（例：3610）。"));
    // At 19 ℃ the resistance is finite, but (R + Rs) × Rp is not; of its fields only
    // B is off its default. The resolution there comes from that missing frequency.
    EXPECT_EQ(lines[3],
              std::string("・発振周波数と温度分解能（19 ℃）：B の値が大きすぎて、計算の途中"
                          "で倍精度で扱える範囲を超えます。B の桁を見直してください（例："
                          "3610）。"));
    // Between, R is 1e49 Ω or more, or 1e-44 Ω or less: beside Rp or Rs it is lost to
    // rounding, and f2 − f1 is rounding alone. There B is named as what drives it, and
    // nothing is said to fall.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4], std::string("・温度分解能（20〜24 ℃、26〜31 ℃）：B の値が大きすぎて、0.1 ℃ "
                                    "の温度変化による発振周波数の変化が倍精度で表せる差より小さく"
                                    "なり、温度分解能を計算できません。B を見直してください（例："
                                    "3610）。"));
    // At 25 ℃ R falls from 47 kΩ to 0.61 Ω in 0.1 K: a resolution of 1.4e-5 ℃, the
    // curve's one point, under the axis; B, not N, is what puts it there.
    EXPECT_EQ(lines[5],
              std::string("・温度分解能は 25 ℃ で 0.001 ℃ より細かく、目盛の範囲（0.001〜1 "
                          "℃）の下にあります。"));
    EXPECT_EQ(lines[6], std::string("・温度分解能が目盛の範囲の外にあるのは、B が大きすぎるためです"
                                    "。B を小さくしてください（例：3610）。"));
}

// Each cause as the diagnosis gives it, on a frequency curve missing everywhere: the
// wording, the fields it names and their defaults as the example.
TEST(CurveFindings, EachCauseNamesItsFieldsAndTheirDefaults)
{
    using namespace field;
    const struct {
        Failure failure;
        const char* cause;
    } cases[] = {
        {{FailureCause::R25Negative, {R25}, {}},
         "R25 が負のため、抵抗値が負になり、対数目盛に描けません。R25 には正の値を入力してください"
         "（例：47）。"},
        {{FailureCause::NetworkShorted, {Rs}, {}},
         "サーミスタの抵抗値と Rs の和が 0 になって回路が短絡し、発振周波数が無限大になります。"
         "Rs を見直してください（例：1）。"},
        {{FailureCause::ResistorNegative, {Rs, Rp}, {}},
         "Rs と Rp が負です。負の抵抗では回路にならないため、発振周波数と温度分解能を描きません。"
         "Rs には 0 以上の値を、Rp には正の値を入力してください（例：Rs = 1、Rp = 1000000）。"},
        {{FailureCause::FrequencyChangeLost, {B}, {}},
         "B の値が大きすぎて、0.1 ℃ の温度変化による発振周波数の変化が倍精度で表せる差より小さく"
         "なり、温度分解能を計算できません。B を見直してください（例：3610）。"},
        {{FailureCause::FrequencyChangeLost, {}, {}},
         "0.1 ℃ の温度変化による発振周波数の変化が倍精度で表せる差より小さく、温度分解能を計算"
         "できません。各欄の値を見直してください。"},
        {{FailureCause::FrequencyFalls, {C}, {}},
         "C が負のため、温度が上がると発振周波数が下がり、温度分解能が負になります。C には正の値"
         "を入力してください（例：0.01）。"},
        {{FailureCause::CalculationUnderflow, {R25, Rp}, {R25, Rp}},
         "R25 と Rp の値が小さすぎて、計算の途中で倍精度で扱える範囲を下回り、0 になります。R25 "
         "と Rp の桁を見直してください（例：R25 = 47、Rp = 1000000）。"},
        {{FailureCause::CalculationUnderflow, {N, K}, {K}},
         "N の値が大きすぎ、K の値が小さすぎて、計算の途中で倍精度で扱える範囲を下回り、0 になり"
         "ます。N と K の桁を見直してください（例：N = 2048、K = 1.3）。"},
        {{FailureCause::ResistanceOverflow, {B}, {}},
         "B が大きすぎて、抵抗値が倍精度で扱える範囲を超えます。B "
         "を見直してください（例：3610）。"},
        {{FailureCause::CalculationOverflow, {}, {}},
         "値が大きすぎるか小さすぎて、計算の途中で倍精度で扱える範囲を外れます。桁の大きすぎる値"
         "や小さすぎる値がないか、各欄を見直してください。"},
        {{FailureCause::CalculationUnderflow, {}, {}},
         "値が大きすぎるか小さすぎて、計算の途中で倍精度で扱える範囲を外れます。桁の大きすぎる値"
         "や小さすぎる値がないか、各欄を見直してください。"},
    };
    for (const auto& c : cases) {
        std::array<CurveReport, 3> reports{};
        reports[1].quantity = CurveQuantity::Frequency;
        reports[1].missing = {{c.failure, {{0, 100}}}};
        EXPECT_EQ(
            curveFindingsMessage(curveFindings(fieldDefaults, reports)),
            std::string("グラフに描けない曲線があります。\n・発振周波数（0〜100 ℃ の全域）：") +
                std::string(c.cause))
            << c.cause;
    }
}

} // namespace
