/*
 * Runs Form1Behaviour over a RecordingToolkit and compares the steps, messages, announcements,
 * summary and tool tip it leaves there with expected ones. A test loads the form, puts texts
 * straight into the toolkit's fields, clicks, and reads the results back. The expected words come
 * from the model's own functions, called with the same values, so these tests fix which text goes
 * where and in what order, not its wording. Steps, messages and announcements pile up in the
 * toolkit until they are cleared.
 */
#include "form1behaviour.h"
#include "recordingtoolkit.h"

#include "chartcalculation.h"
#include "chartoutcome.h"
#include "chartsummary.h"
#include "curvemessages.h"
#include "curvereport.h"
#include "fieldmessages.h"

#include "defaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Steps = std::vector<std::string>;

// The fields are expected to be read in index order and to the last one, even where one of them
// turns out to be unreadable.
const Steps readsTheFields = {"read Text1(0)", "read Text1(1)", "read Text1(2)", "read Text1(3)",
                              "read Text1(4)", "read Text1(5)", "read Text1(6)"};
// The grid into the picture, then the labels onto the window.
const Steps background = {"Form1.AutoRedraw = on", "Picture1.AutoRedraw = on", "Picture1.Line",
                          "Form1.Print"};
// A first point and a run of segments for each curve: resistance, frequency, resolution.
const Steps threeCurves = {"Picture1.PSet", "Picture1.Line", "Picture1.PSet",
                           "Picture1.Line", "Picture1.PSet", "Picture1.Line"};

// Equal steps that meet where two parts join stay two here, while the toolkit writes a run of them
// once. Parts that end and begin with the same step would therefore never match a recording.
Steps joined(std::initializer_list<Steps> parts)
{
    Steps all;
    for (const Steps& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The form over a recording toolkit, loaded; the steps of Load forgotten.
struct LoadedForm {
    // Declared before the form, which is given a reference to it: members are built in this order
    // and destroyed in the reverse one.
    RecordingToolkit toolkit;
    Form1Behaviour form{toolkit};

    LoadedForm()
    {
        form.Load();
        // Only the steps go. The default texts that Load wrote into the fields stay, and so do the
        // summary and the tool tip.
        toolkit.steps.clear();
    }
    // Types the texts, keyed by field index, and clicks. A typed text stays for later calls, so
    // calculate() without arguments repeats the last input rather than the defaults. Messages and
    // announcements of earlier calls are kept.
    void calculate(const std::map<std::size_t, std::string>& typed = {})
    {
        // Written past setFieldText, so typing leaves no step; at() throws for an index above 6.
        for (const auto& [field, text] : typed)
            toolkit.fields.at(field) = text;
        toolkit.steps.clear();
        form.Command1_Click();
    }
};

TEST(Form1Load, FillsTheFieldsThenDrawsTheBackgroundAndShowsNoCurve)
{
    RecordingToolkit toolkit;
    Form1Behaviour form(toolkit);
    // Checked before Load, whose steps would hide any that the constructor made.
    EXPECT_TRUE(toolkit.steps.empty()) << "made, the form asks nothing yet";
    form.Load();
    const Steps fill = {"Text1(0) = 47",      "Text1(1) = 3610", "Text1(2) = 0.01", "Text1(3) = 1",
                        "Text1(4) = 1000000", "Text1(5) = 2048", "Text1(6) = 1.3"};
    EXPECT_EQ(toolkit.steps, joined({fill, background, {"describe", "present"}}));
    EXPECT_EQ(toolkit.summary, noCurvesSummary());
    EXPECT_EQ(toolkit.toolTip, chartToolTip(noCurvesSummary()));
}

TEST(Form1Click, ClearsReadsDrawsShowsTheCurvesThenSaysWhatTheyShow)
{
    LoadedForm f;
    f.calculate();
    // The curves on the screen before their summary is worked out.
    EXPECT_EQ(f.toolkit.steps, joined({{"Picture1.AutoRedraw = off", "Picture1.Cls"},
                                       readsTheFields,
                                       threeCurves,
                                       {"present Picture1", "describe", "announce"}}));
    EXPECT_TRUE(f.toolkit.messages.empty());
    // Worked out from the numeric defaults, while the form reads its fields as text: the two
    // summaries agree only if the default texts parse to the same values.
    const auto curves = computeCurves(defaultParameters());
    EXPECT_EQ(f.toolkit.summary, chartSummary(curves, reportCurves(defaultFieldValues(), curves)));
    EXPECT_EQ(f.toolkit.toolTip, chartToolTip(f.toolkit.summary));
}

TEST(Form1Click, AnUnreadableFieldClearsTheChartAndSaysSoWithoutDrawing)
{
    LoadedForm f;
    // A good calculation first, so that the summary has curves to lose; straight after Load it
    // would say "no curves" anyway.
    f.calculate();
    f.calculate({{5, "abc"}});
    EXPECT_EQ(f.toolkit.steps, joined({{"Picture1.AutoRedraw = off", "Picture1.Cls"},
                                       readsTheFields,
                                       {"present Picture1", "describe", "announce", "message"}}));
    EXPECT_EQ(f.toolkit.summary, noCurvesSummary());
}

// A screen reader is told each new outcome once, before any message that holds the
// program; a Calculate that draws what the last one drew tells nothing. An unreadable
// field's message tells what went wrong: the outcome is taken back, silently, so that
// the same curves drawn after it are news again.
TEST(Form1Click, TellsAScreenReaderEachNewOutcomeOnce)
{
    // The outcome expected for the defaults with some fields replaced by numbers, worked out
    // without the form.
    const auto outcomeOf = [](const std::map<std::size_t, double>& typed) {
        FieldValues v = defaultFieldValues();
        for (const auto& [field, value] : typed)
            v[field] = value;
        return chartOutcome(reportCurves(v, computeCurves(parametersOf(v))));
    };
    const std::string defaults = outcomeOf({});
    const std::string nZero = outcomeOf({{5, 0}});
    LoadedForm f;
    EXPECT_TRUE(f.toolkit.announcements.empty()) << "nothing before the first Calculate";
    // One form goes through the rows in order and keeps its texts, so each row depends on those
    // before it: "unreadable again" types nothing and still has "abc" in field 5, and the last row
    // must type 2048 to make N readable.
    const struct {
        const char* step;
        std::map<std::size_t, std::string> typed;
        std::vector<std::string> told;
    } steps[] = {
        {"defaults", {}, {defaults}},   {"unchanged", {}, {}},
        {"N = 0", {{5, "0"}}, {nZero}}, {"unreadable N", {{5, "abc"}}, {""}},
        {"unreadable again", {}, {}},   {"defaults after a failure", {{5, "2048"}}, {defaults}},
    };
    for (const auto& s : steps) {
        f.toolkit.announcements.clear();
        f.calculate(s.typed);
        EXPECT_EQ(f.toolkit.announcements, s.told) << s.step;
        if (!f.toolkit.messages.empty()) {
            // No announcement at all is accepted here, as when the same failure comes twice; if
            // there is one, it must stand before the message.
            const auto told = std::find(f.toolkit.steps.begin(), f.toolkit.steps.end(), "announce");
            const auto shown = std::find(f.toolkit.steps.begin(), f.toolkit.steps.end(), "message");
            EXPECT_TRUE(told == f.toolkit.steps.end() || told < shown) << s.step;
            // Otherwise a later row without a message of its own would be checked for the order as
            // well.
            f.toolkit.messages.clear();
        }
    }
}

// Which message each kind of failure shows, and the field that has the focus, its text
// selected, once the message is closed; none keeps the focus where it was.
TEST(Form1Click, EachKindOfFailureShowsItsMessageAndSelectsTheFieldAtFault)
{
    // The message for values that can be read but leave curves incomplete or missing.
    const auto findingsOf = [](const std::map<std::size_t, double>& typed) {
        FieldValues values = defaultFieldValues();
        for (const auto& [field, value] : typed)
            values.at(field) = value;
        return curveFindingsMessage(calculateChart(values).findings);
    };
    // Takes the error without asking whether there is one, so the texts given must include one
    // that cannot be read.
    const auto unreadable = [](const std::map<std::size_t, std::string>& typed) {
        FieldTexts texts = defaultFieldTexts();
        for (const auto& [field, text] : typed)
            texts.at(field) = text;
        return unreadableFieldMessage(*readParameters(texts).error);
    };
    // In the third row fields 5 and 1 are both unreadable, and the expected message is built from
    // field 1 alone: the lower index wins, whatever else is wrong.
    const struct {
        const char* what;
        std::map<std::size_t, std::string> typed;
        std::string message;
        std::optional<std::size_t> selected;
    } cases[] = {
        {"N not a number", {{5, "abc"}}, unreadable({{5, "abc"}}), 5},
        {"R25 empty", {{0, ""}}, unreadable({{0, ""}}), 0},
        {"the first of two in index order", {{5, "x"}, {1, ""}}, unreadable({{1, ""}}), 1},
        {"C with a unit", {{2, "100n"}}, unreadable({{2, "100n"}}), 2},
        {"B negative: a curve incomplete", {{1, "-3610"}}, findingsOf({{1, -3610}}), std::nullopt},
        {"Rs negative: no circuit", {{3, "-1"}}, findingsOf({{3, -1}}), std::nullopt},
        {"N of 1: the resolution above its axis", {{5, "1"}}, findingsOf({{5, 1}}), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new form for each case, so that no text typed or message shown in one reaches the
        // next.
        LoadedForm f;
        f.calculate(c.typed);
        // ASSERT, not EXPECT: the lines below index messages[0], which must exist.
        ASSERT_EQ(f.toolkit.messages.size(), 1u);
        // Two empty texts would compare equal and let the next check pass without a message.
        EXPECT_FALSE(c.message.empty());
        EXPECT_EQ(f.toolkit.messages[0].text, c.message);
        EXPECT_EQ(f.toolkit.messages[0].selectedAfter, c.selected);
        EXPECT_EQ(f.toolkit.steps.back(), "message") << "the form does nothing after it";
    }
}

// Column 88 is 1327.5 twips at its centre, 36.9 ℃; column 239 is 99.8 ℃. Column 1 is
// 22.5 twips, 0.625 ℃, where its left edge would be 0.42 ℃. The values are a hand
// calculation of the default circuit.
TEST(Form1ToolTip, ReadsTheCurvesAtTheDegreeUnderThePointerAboveTheSummary)
{
    LoadedForm f;
    EXPECT_EQ(f.form.toolTipAt(88), chartToolTip(noCurvesSummary())) << "no reading before 計算";
    f.calculate();
    const std::string summary = f.toolkit.summary;
    // A column is 15 twips and a degree 36, measured at the column's centre and rounded to a whole
    // degree. Column 0 is 7.5 twips, 0.21 ℃, and reads 0 ℃.
    const struct {
        int column;
        const char* reading;
    } readings[] = {
        {0, "0 ℃：抵抗値 142 kΩ、発振周波数 537 Hz、温度分解能 0.417 ℃"},
        {1, "1 ℃：抵抗値 136 kΩ、発振周波数 563 Hz、温度分解能 0.400 ℃"},
        {88, "37 ℃：抵抗値 29.4 kΩ、発振周波数 2.53 kHz、温度分解能 0.117 ℃"},
        {239, "100 ℃：抵抗値 4.12 kΩ、発振周波数 15.0 kHz、温度分解能 0.0343 ℃"},
    };
    for (const auto& r : readings)
        EXPECT_EQ(f.form.toolTipAt(r.column), chartToolTip(summary, r.reading)) << r.column;
    EXPECT_EQ(f.form.toolTipAt(-1), chartToolTip(summary)) << "the border gives no reading";
    // Drops the steps of the calculation, so that whatever is found after the call below comes
    // from the reading.
    f.toolkit.steps.clear();
    f.form.toolTipAt(88);
    EXPECT_TRUE(f.toolkit.steps.empty()) << "the reading draws and reads nothing";

    f.calculate({{2, "x"}});
    EXPECT_EQ(f.form.toolTipAt(88), chartToolTip(noCurvesSummary())) << "none after a failure";

    // Makes C readable and draws the curves again; after the failure above there would be no
    // reading for Load to take away.
    f.calculate({{2, "0.01"}});
    f.form.Load();
    EXPECT_EQ(f.form.toolTipAt(88), chartToolTip(noCurvesSummary())) << "none after Load";
}

// Both surfaces made again at the new ratio take the background, persistent, and the
// curves of the last 計算 in the picture's former AutoRedraw setting.
TEST(Form1Redraw, AtANewRatioTheChartIsDrawnAgainAsItWas)
{
    const Steps remade = {"remake at 2.00"};
    // An absent map in calculated means no click; an empty one means a click with the defaults.
    // The background itself turns Picture1.AutoRedraw on, so the former setting is expected after
    // it: on after Load, off after a click, even a failed one.
    const struct {
        const char* what;
        bool loaded;
        std::optional<std::map<std::size_t, std::string>> calculated;
        double ratio;
        Steps steps;
    } cases[] = {
        {"before Load", false, std::nullopt, 2, {}},
        {"at the ratio it holds", true, std::nullopt, 1, {}},
        {"after Load", true, std::nullopt, 2,
         joined({remade, background, {"Picture1.AutoRedraw = on", "present"}})},
        {"after 計算", true, std::map<std::size_t, std::string>{}, 2,
         joined({remade, background, {"Picture1.AutoRedraw = off"}, threeCurves, {"present"}})},
        {"after a failed 計算", true, std::map<std::size_t, std::string>{{6, ""}}, 2,
         joined({remade, background, {"Picture1.AutoRedraw = off", "present"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingToolkit toolkit;
        Form1Behaviour form(toolkit);
        if (c.loaded)
            form.Load();
        // After Load, which would overwrite the typed texts with the defaults.
        if (c.calculated) {
            for (const auto& [field, text] : *c.calculated)
                toolkit.fields.at(field) = text;
            form.Command1_Click();
        }
        const std::string summary = toolkit.summary;
        toolkit.steps.clear();
        form.followDevicePixelRatio(c.ratio);
        EXPECT_EQ(toolkit.steps, c.steps);
        EXPECT_EQ(toolkit.summary, summary) << "the words stay";
        // The failed calculation leaves one message of its own; saying it again would make two.
        EXPECT_TRUE(toolkit.messages.size() <= 1) << "and say nothing again";
    }
}

} // namespace
