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
        // 1000 times faster, so 0.417 / 1000 ℃ is the coarsest resolution. No one
        // counts a capacitor in mF: no unit hint.
        CurvesCase{"CThousandTimesSmaller", [](FieldValues& v) { v[field::C] = 0.00001; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数は 0〜100 ℃ の全域で 100 kHz を超え、目盛の範囲（100 Hz〜100 "
                   "kHz）の外です。\n"
                   "・温度分解能は 0〜100 ℃ の全域で 0.001 ℃ より細かく、目盛の範囲（0.001〜1 ℃）"
                   "の下にあります。\n"
                   "・発振周波数・温度分解能が目盛の範囲の外にあるのは、C が小さすぎるためです。"
                   "C を大きくしてください（例：0.01）。"},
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
                   "・抵抗値・発振周波数・温度分解能が目盛の範囲の外にあるのは、R25 が大きすぎる"
                   "ためです。R25 は kΩ 単位で入力します（47000 Ω なら 47）。"},
        // Rs = 1000, meant in ohms: 1 MΩ in series keeps the frequency under 77 Hz
        CurvesCase{"RsInOhms", [](FieldValues& v) { v[field::Rs] = 1000; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数は 0〜100 ℃ の全域で 100 Hz 未満となり、目盛の範囲（100 Hz〜"
                   "100 kHz）の外です。\n"
                   "・温度分解能は 0〜100 ℃ の全域で 1 ℃ を超え、目盛の範囲（0.001〜1 ℃）の外"
                   "です。\n"
                   "・発振周波数・温度分解能が目盛の範囲の外にあるのは、Rs が大きすぎるためです。"
                   "Rs は kΩ 単位で入力します（1000 Ω なら 1）。"},
        // Two fields off: neither alone puts the curves back, both together do. R25 read
        // in ohms is its default; C = 1000 read in nF is 1 μF, still 100 times too large,
        // so C gets no unit hint
        CurvesCase{"R25AndCBothOff",
                   [](FieldValues& v) {
                       v[field::R25] = 47000;
                       v[field::C] = 1000;
                   },
                   "グラフに描けない曲線があります。\n"
                   "・抵抗値は 0〜100 ℃ の全域で 1000 kΩ を超え、目盛の範囲（1〜1000 kΩ）の外"
                   "です。\n"
                   "・発振周波数は 0〜100 ℃ の全域で 100 Hz 未満となり、目盛の範囲（100 Hz〜"
                   "100 kHz）の外です。\n"
                   "・温度分解能は 0〜100 ℃ の全域で 1 ℃ を超え、目盛の範囲（0.001〜1 ℃）の外"
                   "です。\n"
                   "・抵抗値・発振周波数・温度分解能が目盛の範囲の外にあるのは、R25・C が大きす"
                   "ぎるためです。R25 は kΩ 単位で入力します（47000 Ω なら 47）。C を小さくして"
                   "ください（例：0.01）。"},
        CurvesCase{"CZero", [](FieldValues& v) { v[field::C] = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数・温度分解能（0〜100 ℃ の全域）：C が 0 のため、発振周波数が無限"
                   "大になります。C には正の値を入力してください（例：0.01）。"},
        CurvesCase{"CAndKZero",
                   [](FieldValues& v) {
                       v[field::C] = 0;
                       v[field::K] = 0;
                   },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数・温度分解能（0〜100 ℃ の全域）：C・K が 0 のため、発振周波数"
                   "が無限大になります。C・K には正の値を入力してください（例：C = 0.01、K = "
                   "1.3）。"},
        CurvesCase{"CNegative", [](FieldValues& v) { v[field::C] = -0.01; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数・温度分解能（0〜100 ℃ の全域）：C が負のため、発振周波数が負に"
                   "なります。C には正の値を入力してください（例：0.01）。"},
        CurvesCase{"RpZero", [](FieldValues& v) { v[field::Rp] = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数・温度分解能（0〜100 ℃ の全域）：Rp が 0 のため回路が短絡し、"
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
                   "・発振周波数・温度分解能（0〜100 ℃ の全域）：K が負のため、発振周波数が負に"
                   "なります。K には正の値を入力してください（例：1.3）。"},
        // R = 1e303 Ω × 3.03 at 0 ℃ stays finite, (R + Rs) × Rp = 3e312 does not; Rp
        // holds its default and is not named. R25 has its remedy once, and 1e297 kΩ is
        // no unit slip
        CurvesCase{
            "R25Overflows", [](FieldValues& v) { v[field::R25] = 1e300; },
            "グラフに描けない曲線があります。\n"
            "・抵抗値は 0〜100 ℃ の全域で 1000 kΩ を超え、目盛の範囲（1〜1000 kΩ）の外"
            "です。\n"
            "・発振周波数・温度分解能（0〜100 ℃ の全域）：R25 の値が大きすぎて、"
            "計算の途中で倍精度で扱える範囲を超えます。R25 の桁を見直してください（例：47）。\n"
            "・抵抗値が目盛の範囲の外にあるのは、R25 が大きすぎるためです。"},
        // R = 3e-297 Ω at most: R + Rs is Rs = 1000 Ω at every degree, and the
        // frequency does not move. Its remedy given, R25 is named once more for the
        // resistance without a second one
        CurvesCase{"R25Tiny", [](FieldValues& v) { v[field::R25] = 1e-300; },
                   "グラフに描けない曲線があります。\n"
                   "・抵抗値は 0〜100 ℃ の全域で 1 kΩ 未満となり、目盛の範囲（1〜1000 kΩ）の外"
                   "です。\n"
                   "・温度分解能（0〜100 ℃ の全域）：R25 の値が小さすぎて、0.1 ℃ の温度変化に"
                   "よる発振周波数の変化が倍精度で表せる差より小さくなり、温度分解能を計算でき"
                   "ません。R25 を見直してください（例：47）。\n"
                   "・抵抗値が目盛の範囲の外にあるのは、R25 が小さすぎるためです。"},
        // 10 Ω: read in MΩ, 0.01 is 10 kΩ, partly on the axis
        CurvesCase{"R25InMegohms", [](FieldValues& v) { v[field::R25] = 0.01; },
                   "グラフに描けない曲線があります。\n"
                   "・抵抗値は 0〜100 ℃ の全域で 1 kΩ 未満となり、目盛の範囲（1〜1000 kΩ）の外"
                   "です。\n"
                   "・抵抗値が目盛の範囲の外にあるのは、R25 が小さすぎるためです。R25 は kΩ 単位"
                   "で入力します（0.047 MΩ なら 47）。"},
        // 0.01 Ω, and 10 Ω read in MΩ: no unit explains it. The resolution is 1000 times
        // coarser than with 10 Ω, 95.8 ℃ at its finest
        CurvesCase{"R25TooSmallForAUnit", [](FieldValues& v) { v[field::R25] = 0.00001; },
                   "グラフに描けない曲線があります。\n"
                   "・抵抗値は 0〜100 ℃ の全域で 1 kΩ 未満となり、目盛の範囲（1〜1000 kΩ）の外"
                   "です。\n"
                   "・温度分解能は 0〜100 ℃ の全域で 1 ℃ を超え、目盛の範囲（0.001〜1 ℃）の外"
                   "です。\n"
                   "・抵抗値・温度分解能が目盛の範囲の外にあるのは、R25 が小さすぎるためです。"
                   "R25 を大きくしてください（例：47）。"},
        // 1.2e42 Ω beside Rs: the frequency is 1/(K C R) and hardly moves in 0.1 K
        CurvesCase{
            "R25FortyDigits",
            [](FieldValues& v) { v[field::R25] = 1234567890123456789012345678901234567890.0; },
            "グラフに描けない曲線があります。\n"
            "・抵抗値は 0〜100 ℃ の全域で 1000 kΩ を超え、目盛の範囲（1〜1000 kΩ）の外"
            "です。\n"
            "・発振周波数は 0〜100 ℃ の全域で 100 Hz 未満となり、目盛の範囲（100 Hz〜"
            "100 kHz）の外です。\n"
            "・温度分解能（0〜100 ℃ の全域）：R25 の値が大きすぎて、0.1 ℃ の温度変化に"
            "よる発振周波数の変化が倍精度で表せる差より小さくなり、温度分解能を計算でき"
            "ません。R25 を見直してください（例：47）。\n"
            "・抵抗値・発振周波数が目盛の範囲の外にあるのは、R25 が大きすぎるためです。"},
        // exp overflows below 25 ℃ and falls to 0 above it: B is named on four lines
        // and given one remedy
        CurvesCase{"BHuge", [](FieldValues& v) { v[field::B] = 1e300; },
                   "グラフに描けない曲線があります。\n"
                   "・抵抗値・発振周波数・温度分解能（0〜24 ℃）：B が大きすぎて、抵抗値が倍精度"
                   "で扱える範囲を超えます。B を見直してください（例：3610）。\n"
                   "・抵抗値・温度分解能（26〜100 ℃）：B が大きすぎて、抵抗値が倍精度で扱える"
                   "範囲を下回り、0 になります。\n"
                   "・温度分解能は 25 ℃ で 0.001 ℃ より細かく、目盛の範囲（0.001〜1 ℃）の下に"
                   "あります。\n"
                   "・温度分解能が目盛の範囲の外にあるのは、B が大きすぎるためです。"},
        // the resistance and the frequency fail for causes of their own, and R25 has
        // its remedy once
        CurvesCase{"R25Negative", [](FieldValues& v) { v[field::R25] = -47; },
                   "グラフに描けない曲線があります。\n"
                   "・抵抗値（0〜100 ℃ の全域）：R25 が負のため、抵抗値が負になり、対数目盛に"
                   "描けません。R25 には正の値を入力してください（例：47）。\n"
                   "・発振周波数・温度分解能（0〜100 ℃ の全域）：R25 が負のため、発振周波数が"
                   "負になります。"},
        // 1e-320 × 0.000001 F rounds to 0: C is not 0, it is too small
        CurvesCase{"CTiny", [](FieldValues& v) { v[field::C] = 1e-320; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数・温度分解能（0〜100 ℃ の全域）：C の値が小さすぎて、計算の途中"
                   "で倍精度で扱える範囲を下回り、0 になります。C の桁を見直してください（例："
                   "0.01）。"},
        // 22050 / 1e-306 overflows: N is not 0, it is too small
        CurvesCase{"NTiny", [](FieldValues& v) { v[field::N] = 1e-306; },
                   "グラフに描けない曲線があります。\n"
                   "・温度分解能（0〜100 ℃ の全域）：N の値が小さすぎて、計算の途中で倍精度で扱える"
                   "範囲を超えます。N の桁を見直してください（例：2048）。"},
        CurvesCase{"RsNegative", [](FieldValues& v) { v[field::Rs] = -1; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数・温度分解能（0〜100 ℃ の全域）：Rs が負です。負の抵抗では回路"
                   "にならないため、発振周波数・温度分解能を描きません。Rs には 0 以上の値を入力"
                   "してください（例：1）。"},
        CurvesCase{"RpNegative", [](FieldValues& v) { v[field::Rp] = -1000; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数・温度分解能（0〜100 ℃ の全域）：Rp が負です。負の抵抗では回路"
                   "にならないため、発振周波数・温度分解能を描きません。Rp には正の値を入力して"
                   "ください（例：1000000）。"},
        // R(θ) = 0: no resistance, and a frequency, (1/K/C)/(Rs ∥ Rp), that no
        // temperature changes: Δf = 0, as with B = 0
        CurvesCase{"R25Zero", [](FieldValues& v) { v[field::R25] = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・抵抗値（0〜100 ℃ の全域）：R25 が 0 のため、抵抗値が 0 になり、対数目盛に"
                   "描けません。R25 には正の値を入力してください（例：47）。\n"
                   "・温度分解能（0〜100 ℃ の全域）：R25 が 0 のため、発振周波数が温度で変わらず、"
                   "温度分解能が無限大になります。"}),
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
    EXPECT_EQ(lines[1], std::string("・抵抗値・発振周波数・温度分解能（0〜18 ℃）：B が大きすぎて"
                                    "、抵抗値が倍精度で扱える範囲を超えます。B を見直してください"
                                    "（例：3610）。"));
    // From 32 ℃ exp falls to 0 at both samples of the resolution too: its frequency
    // does not move for that same reason.
    // B's remedy stands on the first line; the others name it without one.
    EXPECT_EQ(lines[2], std::string("・抵抗値・温度分解能（32〜100 ℃）：B が大きすぎて、抵抗値が"
                                    "倍精度で扱える範囲を下回り、0 になります。"));
    // At 19 ℃ the resistance is finite, but (R + Rs) × Rp is not; of its fields only
    // B is off its default. The resolution there comes from that missing frequency.
    EXPECT_EQ(lines[3],
              std::string("・発振周波数・温度分解能（19 ℃）：B の値が大きすぎて、計算の途中"
                          "で倍精度で扱える範囲を超えます。"));
    // Between, R is 1e49 Ω or more, or 1e-44 Ω or less: beside Rp or Rs it is lost to
    // rounding, and f2 − f1 is rounding alone. There B is named as what drives it, and
    // nothing is said to fall.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4], std::string("・温度分解能（20〜24 ℃、26〜31 ℃）：B の値が大きすぎて、0.1 ℃ "
                                    "の温度変化による発振周波数の変化が倍精度で表せる差より小さく"
                                    "なり、温度分解能を計算できません。"));
    // At 25 ℃ R falls from 47 kΩ to 0.61 Ω in 0.1 K: a resolution of 1.4e-5 ℃, the
    // curve's one point, under the axis; B, not N, is what puts it there.
    EXPECT_EQ(lines[5],
              std::string("・温度分解能は 25 ℃ で 0.001 ℃ より細かく、目盛の範囲（0.001〜1 "
                          "℃）の下にあります。"));
    EXPECT_EQ(lines[6], std::string("・温度分解能が目盛の範囲の外にあるのは、B が大きすぎるためです"
                                    "。"));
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
         "Rs・Rp が負です。負の抵抗では回路にならないため、発振周波数・温度分解能を描きません。"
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
         "R25・Rp の値が小さすぎて、計算の途中で倍精度で扱える範囲を下回り、0 になります。R25・Rp "
         "の桁を見直してください（例：R25 = 47、Rp = 1000000）。"},
        {{FailureCause::CalculationUnderflow, {N, K}, {K}},
         "N の値が大きすぎ、K の値が小さすぎて、計算の途中で倍精度で扱える範囲を下回り、0 になり"
         "ます。N・K の桁を見直してください（例：N = 2048、K = 1.3）。"},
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

namespace {

// Each remedy once: a later line about a field that has one already gives the remedy
// for its other fields alone, and one about every field gives none a second time.
// Reports made by hand, a frequency missing from 0 to 10 ℃ and a resolution from 20 to
// 30 ℃, every field at its default.
TEST(CurveFindings, ALaterLineGivesOnlyTheRemediesNotGivenYet)
{
    using namespace field;
    const struct {
        Failure first, second;
        const char* message;
    } cases[] = {
        {{FailureCause::FrequencyInfinite, {C}, {}},
         {FailureCause::FrequencyInfinite, {C, K}, {}},
         "グラフに描けない曲線があります。\n"
         "・発振周波数（0〜10 ℃）：C が 0 のため、発振周波数が無限大になります。C には正の値を"
         "入力してください（例：0.01）。\n"
         "・温度分解能（20〜30 ℃）：C・K が 0 のため、発振周波数が無限大になります。K には正の"
         "値を入力してください（例：1.3）。"},
        {{FailureCause::CalculationOverflow, {}, {}},
         {FailureCause::CalculationUnderflow, {}, {}},
         "グラフに描けない曲線があります。\n"
         "・発振周波数（0〜10 ℃）：値が大きすぎるか小さすぎて、計算の途中で倍精度で扱える範囲"
         "を外れます。桁の大きすぎる値や小さすぎる値がないか、各欄を見直してください。\n"
         "・温度分解能（20〜30 ℃）：値が大きすぎるか小さすぎて、計算の途中で倍精度で扱える範囲"
         "を外れます。"},
    };
    for (const auto& c : cases) {
        std::array<CurveReport, 3> reports{};
        reports[1].quantity = CurveQuantity::Frequency;
        reports[1].missing = {{c.first, {{0, 10}}}};
        reports[2].quantity = CurveQuantity::Resolution;
        reports[2].missing = {{c.second, {{20, 30}}}};
        EXPECT_EQ(curveFindingsMessage(curveFindings(fieldDefaults, reports)),
                  std::string(c.message));
    }
}

// Several fields at fault: one message names every cause, each with its own remedy,
// each field's once, and no field at its default. Set every field the message gives an
// example for to that example, all at once, and the next 計算 shows no message; where
// no example can promise that, the message names what to look at, with no example.
struct MultiFault {
    const char* name; // of the test case
    void (*change)(FieldValues&);
    const char* message;
    // The fields as the message says to type them, read off its examples; empty where
    // it gives none that mend the chart.
    void (*follow)(FieldValues&);
};

class MultiFaults : public testing::TestWithParam<MultiFault> {};

TEST_P(MultiFaults, NameEveryCauseAndFollowedAtOnceLeaveNoMessage)
{
    FieldValues v = fieldDefaults;
    GetParam().change(v);
    EXPECT_EQ(curveFindingsMessage(calculateChart(v).findings), std::string(GetParam().message));
    if (!GetParam().follow)
        return;
    GetParam().follow(v);
    const ChartCalculation followed = calculateChart(v);
    EXPECT_EQ(curveFindingsMessage(followed.findings), "");
    for (const CurveReport& r : followed.reports)
        EXPECT_TRUE(r.complete() && !r.whollyOutside());
}

INSTANTIATE_TEST_SUITE_P(
    Table, MultiFaults,
    testing::Values(
        // 47 MΩ and 10 μF: each field alone back at its default leaves a curve outside
        MultiFault{"R25InOhmsAndCInNanofarads",
                   [](FieldValues& v) { v[field::R25] = 47000, v[field::C] = 10; },
                   "グラフに描けない曲線があります。\n"
                   "・抵抗値は 0〜100 ℃ の全域で 1000 kΩ を超え、目盛の範囲（1〜1000 kΩ）の外"
                   "です。\n"
                   "・発振周波数は 0〜100 ℃ の全域で 100 Hz 未満となり、目盛の範囲（100 Hz〜"
                   "100 kHz）の外です。\n"
                   "・温度分解能は 0〜100 ℃ の全域で 1 ℃ を超え、目盛の範囲（0.001〜1 ℃）の外"
                   "です。\n"
                   "・抵抗値・発振周波数・温度分解能が目盛の範囲の外にあるのは、R25・C が大きす"
                   "ぎるためです。R25 は kΩ 単位で入力します（47000 Ω なら 47）。C は μF 単位で"
                   "入力します（10 nF なら 0.01）。",
                   [](FieldValues& v) { v[field::R25] = 47, v[field::C] = 0.01; }},
        // C = 0 hides N = 0: with C mended the resolution still misses every point
        MultiFault{"CZeroAndNZero", [](FieldValues& v) { v[field::C] = 0, v[field::N] = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数・温度分解能（0〜100 ℃ の全域）：C が 0 のため、発振周波数が無限"
                   "大になります。C には正の値を入力してください（例：0.01）。\n"
                   "・温度分解能（0〜100 ℃ の全域）：N が 0 のため、周波数の刻み 44100 / 2 / N "
                   "が無限大になります。N には正の値を入力してください（例：2048）。",
                   [](FieldValues& v) { v[field::C] = 0.01, v[field::N] = 2048; }},
        // N = 0 hides the negative B: an infinite step, then a falling frequency
        MultiFault{"BNegativeAndNZero",
                   [](FieldValues& v) { v[field::B] = -3610, v[field::N] = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・温度分解能（0〜100 ℃ の全域）：N が 0 のため、周波数の刻み 44100 / 2 / N "
                   "が無限大になります。N には正の値を入力してください（例：2048）。\n"
                   "・温度分解能（0〜100 ℃ の全域）：B が負のため、温度が上がると発振周波数が"
                   "下がり、温度分解能が負になります。負の値は対数目盛に描けません。B には正の値"
                   "を入力してください（例：3610）。",
                   [](FieldValues& v) { v[field::B] = 3610, v[field::N] = 2048; }},
        // the resistance outside for R25, the frequency missing for C: R25 alone puts
        // the curves outside back, and 47000 read in ohms is the default
        MultiFault{"R25InOhmsAndCZero",
                   [](FieldValues& v) { v[field::R25] = 47000, v[field::C] = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・抵抗値は 0〜100 ℃ の全域で 1000 kΩ を超え、目盛の範囲（1〜1000 kΩ）の外"
                   "です。\n"
                   "・発振周波数・温度分解能（0〜100 ℃ の全域）：C が 0 のため、発振周波数が無限"
                   "大になります。C には正の値を入力してください（例：0.01）。\n"
                   "・抵抗値が目盛の範囲の外にあるのは、R25 が大きすぎるためです。R25 は kΩ 単位"
                   "で入力します（47000 Ω なら 47）。",
                   [](FieldValues& v) { v[field::R25] = 47, v[field::C] = 0.01; }},
        // R25 is named on two lines and given its remedy on the first only
        MultiFault{"R25NegativeAndNZero",
                   [](FieldValues& v) { v[field::R25] = -47, v[field::N] = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・抵抗値（0〜100 ℃ の全域）：R25 が負のため、抵抗値が負になり、対数目盛に"
                   "描けません。R25 には正の値を入力してください（例：47）。\n"
                   "・発振周波数・温度分解能（0〜100 ℃ の全域）：R25 が負のため、発振周波数が"
                   "負になります。\n"
                   "・温度分解能（0〜100 ℃ の全域）：N が 0 のため、周波数の刻み 44100 / 2 / N "
                   "が無限大になります。N には正の値を入力してください（例：2048）。",
                   [](FieldValues& v) { v[field::R25] = 47, v[field::N] = 2048; }},
        // no circuit, and behind it a frequency no temperature changes
        MultiFault{"RsNegativeAndBZero", [](FieldValues& v) { v[field::Rs] = -1, v[field::B] = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数・温度分解能（0〜100 ℃ の全域）：Rs が負です。負の抵抗では回路"
                   "にならないため、発振周波数・温度分解能を描きません。Rs には 0 以上の値を入力"
                   "してください（例：1）。\n"
                   "・温度分解能（0〜100 ℃ の全域）：B が 0 のため、発振周波数が温度で変わらず、"
                   "温度分解能が無限大になります。B にはサーミスタの B 定数を入力してください"
                   "（例：3610）。",
                   [](FieldValues& v) { v[field::Rs] = 1, v[field::B] = 3610; }},
        // C = 0.13 and K = 16.9: either back at its default puts both curves back, and
        // only the user knows which was meant
        MultiFault{"CAndKEitherOff", [](FieldValues& v) { v[field::C] = 0.13, v[field::K] = 16.9; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数は 0〜100 ℃ の全域で 100 Hz 未満となり、目盛の範囲（100 Hz〜"
                   "100 kHz）の外です。\n"
                   "・温度分解能は 0〜100 ℃ の全域で 1 ℃ を超え、目盛の範囲（0.001〜1 ℃）の外"
                   "です。\n"
                   "・発振周波数・温度分解能は、C か K のどちらかを初期値に戻すと目盛の範囲に入り"
                   "ます。C・K の値を見直してください。",
                   nullptr},
        // C mended, a resolution of 0.417 × 2048 / 10^12 ℃ at most lies under its
        // axis: no fault, and no example brings it into view
        MultiFault{"CZeroAndNTrillion", [](FieldValues& v) { v[field::C] = 0, v[field::N] = 1e12; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数・温度分解能（0〜100 ℃ の全域）：C が 0 のため、発振周波数が無限"
                   "大になります。C には正の値を入力してください（例：0.01）。\n"
                   "・温度分解能は 0〜100 ℃ の全域で 0.001 ℃ より細かく、目盛の範囲（0.001〜1 ℃）"
                   "の下にあります。温度分解能は N に反比例するので、N を小さくすると目盛の範囲に"
                   "入ります。",
                   nullptr}),
    [](const testing::TestParamInfo<MultiFault>& param) { return std::string(param.param.name); });

} // namespace
