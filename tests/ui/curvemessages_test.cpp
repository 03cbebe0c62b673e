/*
 * Changes the default parameters, computes the curves, reports on them and compares the message
 * built from the report with a text written out by hand. A table changes at most one parameter per
 * case; a separate test takes a B so large that one curve fails for different reasons at different
 * temperatures.
 */
#include "curvemessages.h"

#include "../model/defaults.h"

#include <QStringList>

#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

struct CurvesCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table must capture nothing.
    void (*change)(CircuitParameters&);
    const char* message; // empty: no message
};

// GoogleTest prints a failing case through this; without it the struct would appear as raw bytes.
std::ostream& operator<<(std::ostream& os, const CurvesCase& c) { return os << c.what; }

class CurveFindings : public testing::TestWithParam<CurvesCase> {};

TEST_P(CurveFindings, SayWhatIsMissingWhyAndWhatToChange)
{
    CircuitParameters p = defaultParameters();
    GetParam().change(p);
    const auto curves = computeCurves(p);
    EXPECT_EQ(curveFindingsMessage(reportCurves(p, curves)), QString::fromUtf8(GetParam().message));
}

// The changes are in SI units and skip the field texts, so N is set through the step 44100 / 2 /
// N: 22050 for N = 1, and infinity for N = 0 by IEEE division. A frequency that cannot be drawn
// takes the resolution with it, so C, Rp and K give two bullets with one reason, while N and B
// give a single one.
INSTANTIATE_TEST_SUITE_P(
    Table, CurveFindings,
    testing::Values(
        CurvesCase{"defaults", [](CircuitParameters&) {}, ""},
        // 10 kΩ at 25 °C runs below 1 kΩ near 100 °C: visible, so no message
        CurvesCase{"R25=10k", [](CircuitParameters& p) { p.R25 = 10000; }, ""},
        CurvesCase{"N=0", [](CircuitParameters& p) { p.frequencyStep = 22050.0 / 0.0; },
                   "グラフに描けない曲線があります。\n"
                   "・温度分解能（0〜100 ℃ のすべて）: N が 0 のため、周波数の刻み 44100 / 2 / N "
                   "が無限大です。N には 0 より大きい数を入力してください（例: 2048）。"},
        CurvesCase{"N=1", [](CircuitParameters& p) { p.frequencyStep = 22050.0; },
                   "グラフに描けない曲線があります。\n"
                   "・温度分解能は 0〜100 ℃ のすべてで 1 ℃ を超え、グラフの範囲（0.001〜1 ℃）の"
                   "外です。"},
        CurvesCase{"C=0", [](CircuitParameters& p) { p.C = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数（0〜100 ℃ のすべて）: C が 0 のため、発振周波数が無限大になりま"
                   "す。C には 0 より大きい値を入力してください。\n"
                   "・温度分解能（0〜100 ℃ のすべて）: C が 0 のため、発振周波数が無限大になりま"
                   "す。C には 0 より大きい値を入力してください。"},
        CurvesCase{"Rp=0", [](CircuitParameters& p) { p.Rp = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数（0〜100 ℃ のすべて）: Rp が 0 のため回路が短絡し、発振周波数が"
                   "無限大になります。Rp には 0 より大きい値を入力してください。\n"
                   "・温度分解能（0〜100 ℃ のすべて）: Rp が 0 のため回路が短絡し、発振周波数が"
                   "無限大になります。Rp には 0 より大きい値を入力してください。"},
        CurvesCase{"B=0", [](CircuitParameters& p) { p.B = 0; },
                   "グラフに描けない曲線があります。\n"
                   "・温度分解能（0〜100 ℃ のすべて）: B が 0 のため、発振周波数が温度で変わらず"
                   "、温度分解能が無限大です。B にはサーミスタの B 定数を入力してください（例: "
                   "3610）。"},
        CurvesCase{"B<0", [](CircuitParameters& p) { p.B = -3610; },
                   "グラフに描けない曲線があります。\n"
                   "・温度分解能（0〜100 ℃ のすべて）: B が負のため、温度が上がると発振周波数が"
                   "下がり、温度分解能が負になります。負の値は対数目盛に描けません。B には正の値"
                   "を入力してください（例: 3610）。"},
        CurvesCase{"K<0", [](CircuitParameters& p) { p.K = -1.3; },
                   "グラフに描けない曲線があります。\n"
                   "・発振周波数（0〜100 ℃ のすべて）: K が負のため、発振周波数が 0 以下になりま"
                   "す。K には正の値を入力してください。\n"
                   "・温度分解能（0〜100 ℃ のすべて）: K が負のため、発振周波数が 0 以下になりま"
                   "す。K には正の値を入力してください。"}));

TEST(CurveFindings, AHugeBGivesAHeadingAndEachReasonOnItsOwnLine)
{
    CircuitParameters p = defaultParameters();
    // The exponent B × (1/T − 1/298.15) of the B equation is about 806 at 18 °C, where exp
    // overflows a double (limit about 709), 689 at 19 °C, and −769 at 32 °C, where exp gives 0
    // (below about −745).
    p.B = 1e7;
    const QStringList lines = curveFindingsMessage(reportCurves(p, computeCurves(p))).split(u'\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("グラフに描けない曲線があります。"));
    EXPECT_EQ(lines[1], QStringLiteral("・抵抗値（0〜18 ℃）: B または R25 が大きすぎて、抵抗値の指"
                                       "数関数が桁あふれします。B と R25 を見直してください（例: "
                                       "B = 3610）。"));
    EXPECT_EQ(lines[2], QStringLiteral("・抵抗値（32〜100 ℃）: B が大きすぎて、抵抗値が 0 に丸め"
                                       "られます。B を見直してください（例: 3610）。"));
    // Only the start of these two lines is compared.
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("・発振周波数（0〜18 ℃）: B または R25")));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("・発振周波数（19 ℃）: 値が大きすぎるか")));
}

} // namespace
