/*
 * Holds the Japanese wording shown to the user against literals, so rewording a message means
 * editing its expectation here too. Two tables drive parameterised tests: one puts a bad text into
 * a single field and follows it through readParameters to unreadableFieldMessage, the other alters
 * the default circuit and follows it through computeCurves and reportCurves to
 * curveFindingsMessage. Plain tests cover the field names, the chart summary and siValue. The
 * circuit cases start from the defaults, so a changed default can alter the expected numbers.
 */
#include "messages.h"

#include "../model/defaults.h"

#include <QString>

#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

struct FieldCase {
    // Index in field order: 0 R25, 1 B, 2 C, 3 Rs, 4 Rp, 5 N, 6 K.
    std::size_t field;
    const char* text;
    const char* message;
};

class UnreadableField : public testing::TestWithParam<FieldCase> {};

TEST_P(UnreadableField, NamesTheFieldTheCauseAndTheRemedy)
{
    // The other fields keep their default texts, so an error can only come from the row's own
    // field.
    FieldTexts texts = defaultFieldTexts();
    texts[GetParam().field] = GetParam().text;
    const ParameterReading reading = readParameters(texts);
    // Stops here if the text was accepted after all, since the next line dereferences the error.
    ASSERT_TRUE(reading.error);
    EXPECT_EQ(unreadableFieldMessage(*reading.error), QString::fromUtf8(GetParam().message));
}

// The example follows the typed text where a number can be made of it: 1,5 gives 1.5, 1MΩ in a kΩ
// field gives 1000, and 2k in N, which has no unit, gives 2000. Otherwise it is a fixed value for
// the field, as 3610 for B. A lone blank counts as empty. The 40-character text is quoted up to
// its 30th character, then an ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Table, UnreadableField,
    testing::Values(
        FieldCase{2, "", "C（μF）が空欄です。数値を入力してください（例: 0.01）。"},
        FieldCase{5, " ", "N が空欄です。数値を入力してください（例: 2048）。"},
        FieldCase{6, "1,5",
                  "K の「1,5」は数値として読み取れません。小数点には「.」を使ってください（例: "
                  "1.5）。"},
        FieldCase{3, "1,5",
                  "Rs（kΩ）の「1,5」は数値として読み取れません。小数点には「.」を使ってください"
                  "（例: 1.5）。"},
        FieldCase{0, "10k",
                  "R25 の「10k」は数値として読み取れません。単位（kΩ）は付けずに数値だけを入力し"
                  "てください（例: 10）。"},
        FieldCase{4, "1MΩ",
                  "Rp の「1MΩ」は数値として読み取れません。単位（kΩ）は付けずに数値だけを入力し"
                  "てください（例: 1000）。"},
        FieldCase{5, "2k",
                  "N の「2k」は数値として読み取れません。単位や接頭語は付けずに数値だけを入力し"
                  "てください（例: 2000）。"},
        FieldCase{
            1, "abc",
            "B（K）の「abc」は数値として読み取れません。数値を入力してください（例: 3610）。"},
        FieldCase{5, "0123456789abcdefghij0123456789abcdefghij",
                  "N の「0123456789abcdefghij0123456789…」は数値として読み取れません。数値を入力"
                  "してください（例: 2048）。"}));

TEST(FieldTexts, CaptionsLabelsAndAccessibleNamesComeFromTheFieldTable)
{
    const char* const captions[] = {"R25=", "B=", "C=", "Rs=", "Rp=", "N=", "K="};
    const char* const labels[] = {"R25（kΩ）", "B（K）", "C（μF）", "Rs（kΩ）",
                                  "Rp（kΩ）",  "N",      "K"};
    // A new field needs an entry in both arrays and a higher bound here.
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(fieldCaption(i), QString::fromUtf8(captions[i]));
        EXPECT_EQ(fieldLabel(i), QString::fromUtf8(labels[i]));
    }
    EXPECT_EQ(fieldAccessibleName(0), QStringLiteral("R25（kΩ）: 25 ℃ でのサーミスタの抵抗値"));
}

struct CurvesCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*change)(CircuitParameters&);
    const char* message; // empty: no message
};

// GoogleTest names the failing row through this operator. It has to stay in the namespace of
// CurvesCase to be found; otherwise the row prints as raw bytes.
std::ostream& operator<<(std::ostream& os, const CurvesCase& c) { return os << c.what; }

class CurveFindings : public testing::TestWithParam<CurvesCase> {};

TEST_P(CurveFindings, SayWhatIsMissingWhyAndWhatToChange)
{
    CircuitParameters p = defaultParameters();
    GetParam().change(p);
    // Computed after the change, because the report takes the parameters together with the curves
    // made from them.
    const auto curves = computeCurves(p);
    EXPECT_EQ(curveFindingsMessage(reportCurves(p, curves)), QString::fromUtf8(GetParam().message));
}

// A cause is repeated for each curve it spoils: C = 0 makes the frequency infinite, and the
// resolution fails for the same reason. B = 0 and B < 0 leave the frequency drawable, so only the
// resolution is listed. N = 0 gives an infinite step, while N = 1 gives a finite 22050, so the
// resolution exists but lies above the axis, and its line carries no remedy.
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
    // The exponent B × (1/T − 1/298.15) is about 806 at 18 °C, past the 709 or so where a double's
    // exponential overflows, and about 689 at 19 °C. At 32 °C it is about −769, where the result
    // rounds to 0.
    p.B = 1e7;
    const QStringList lines = curveFindingsMessage(reportCurves(p, computeCurves(p))).split(u'\n');
    // Guards the indexing below; further lines may follow the five that are checked.
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("グラフに描けない曲線があります。"));
    EXPECT_EQ(lines[1], QStringLiteral("・抵抗値（0〜18 ℃）: B または R25 が大きすぎて、抵抗値の指"
                                       "数関数が桁あふれします。B と R25 を見直してください（例: "
                                       "B = 3610）。"));
    EXPECT_EQ(lines[2], QStringLiteral("・抵抗値（32〜100 ℃）: B が大きすぎて、抵抗値が 0 に丸め"
                                       "られます。B を見直してください（例: 3610）。"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("・発振周波数（0〜18 ℃）: B または R25")));
    // The frequency fails one degree further than the resistance, whose own range ends at 18 °C,
    // so 19 °C gets a separate reason.
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("・発振周波数（19 ℃）: 値が大きすぎるか")));
}

TEST(ChartSummary, GivesTheDefaultCurvesInThreeDigitsWithPrefixes)
{
    const CircuitParameters p = defaultParameters();
    const auto curves = computeCurves(p);
    // The temperatures are named with the resistances, and the frequencies follow in the same
    // order.
    EXPECT_EQ(chartSummary(curves, reportCurves(p, curves)),
              QStringLiteral("抵抗値 142 kΩ（0 ℃）・47.0 kΩ（25 ℃）・4.12 kΩ（100 ℃）／"
                             "発振周波数 537 Hz・1.60 kHz・15.0 kHz／"
                             "温度分解能 最大 0.417 ℃（0 ℃）、最小 0.0343 ℃（100 ℃）"));
}

TEST(ChartSummary, SaysWhereACurveLeavesItsAxisAndWhatIsMissing)
{
    CircuitParameters p = defaultParameters();
    p.R25 = 470000; // over 1000 kΩ up to 7 °C
    p.frequencyStep = 22050.0 / 0.0;
    const auto curves = computeCurves(p);
    const QStringList parts = chartSummary(curves, reportCurves(p, curves)).split(u'／');
    ASSERT_EQ(parts.size(), 3);
    // The resistance grows in proportion to R25, so ten times the default turns 142 kΩ into 1.42
    // MΩ.
    EXPECT_EQ(parts[0], QStringLiteral("抵抗値 1.42 MΩ（0 ℃）・470 kΩ（25 ℃）・41.2 kΩ（100 ℃）"
                                       "、0〜7 ℃ で 1000 kΩ を超え範囲外"));
    EXPECT_EQ(parts[2], QStringLiteral("温度分解能 —、0〜100 ℃ のすべてで描けません"));
}

// 999.6 Ω rounds to 1000 first and so becomes 1.00 kΩ; choosing the prefix first would leave it in
// plain ohms. The ℃ values take no prefix, even at 1e-7, and a negative value gets its prefix by
// magnitude.
TEST(SiValue, RoundsToThreeDigitsBeforeChoosingThePrefix)
{
    const struct {
        double value;
        const char* unit;
        const char* text;
    } cases[] = {{142000, "Ω", "142 kΩ"},   {47000, "Ω", "47.0 kΩ"}, {999.6, "Ω", "1.00 kΩ"},
                 {4.7e-9, "F", "4.70 nF"},  {1, "Hz", "1.00 Hz"},    {0.09996, "℃", "0.100 ℃"},
                 {0.0343, "℃", "0.0343 ℃"}, {854.2, "℃", "854 ℃"},   {1e-7, "℃", "1e-07 ℃"},
                 {-0.5, "Hz", "-500 mHz"}};
    for (const auto& c : cases)
        EXPECT_EQ(siValue(c.value, QString::fromUtf8(c.unit)), QString::fromUtf8(c.text))
            << c.value;
}

} // namespace
