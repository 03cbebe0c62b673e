#include "x11session.h"

#include "../defaultwindow.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

const char* const title = "サーミスタの温度特性と発振周波数";
const char* const fullWidthDigits = "０１２３４５６７８９";

const Screenshot::Pixel black{0, 0, 0};
const Screenshot::Pixel grey{128, 128, 128};
const Screenshot::Pixel lightCyan{128, 255, 255};
const Screenshot::Pixel lightGreen{0, 255, 0};
const Screenshot::Pixel lightRed{255, 0, 0};
const Screenshot::Pixel lightMagenta{255, 0, 255};
const Screenshot::Pixel highlight{48, 140, 198}; // the Fusion style's selection

// The default circuit with B = 4500 K, rows as in defaultCurveRows.
const CurveRows b4500Rows[] = {{0, 58, 191, 28},   {20, 97, 152, 62},  {50, 146, 104, 101},
                               {60, 161, 91, 111}, {75, 181, 73, 123}, {99, 210, 50, 135}};

// Client-area pixels inside the controls a user aims at.
struct Target {
    int x, y;
};
constexpr Target bField{134, 11};    // Text1(1)
constexpr Target nField{215, 29};    // Text1(5)
constexpr Target calculate{287, 17}; // Command1

class RealWindow : public testing::Test {
protected:
    void SetUp() override
    {
        if (const auto tool = X11Session::missingTool({"xmodmap"}))
            GTEST_SKIP() << *tool << " is not installed (scripts/install-deps test)";
        session = std::make_unique<X11Session>();
        // Without keys of their own, xdotool would put each full-width digit on a spare
        // key just before pressing it and take it off just after: a client that reads
        // the map late, on a busy machine, reads another character or none.
        session->addKeys(fullWidthDigits);
        app = session->start({THERMISTOR_CHART_BINARY});
        const auto windows = session->waitForWindows(title, 1);
        ASSERT_EQ(windows.size(), 1u) << "the window did not appear";
        window = windows[0];
        // Painted once the grid's 10× line of the frequency axis shows.
        ASSERT_TRUE(waitFor([&](const Screenshot& s) {
            return s.at(plotLeftPx + 5, plotTopPx + frequencyDecadeRow) == black;
        }));
    }

    void xdotool(const std::string& arguments) const { session->run("xdotool " + arguments); }
    void click(Target t) const { session->click(window, t.x, t.y); }
    // Clicks into a field, selects all of its text and types over it.
    void retype(Target field, const std::string& text) const
    {
        click(field);
        xdotool("key ctrl+a");
        xdotool("type '" + text + "'");
    }
    Screenshot::Pixel plot(const Screenshot& s, int x, int y) const
    {
        return s.at(plotLeftPx + x, plotTopPx + y);
    }

    bool waitFor(const std::function<bool(const Screenshot&)>& condition)
    {
        return session->waitForScreenshot(window, condition, last);
    }

    template <std::size_t n> bool curvesAt(const Screenshot& s, const CurveRows (&rows)[n]) const
    {
        for (const CurveRows& r : rows) {
            const int x = 36 * r.celsius / 15;
            if (plot(s, x, r.resistanceRow) != lightGreen ||
                plot(s, x, r.frequencyRow) != lightRed ||
                plot(s, x, r.resolutionRow) != lightMagenta)
                return false;
        }
        return true;
    }
    bool showsDefaultCurves()
    {
        return waitFor([&](const Screenshot& s) { return curvesAt(s, defaultCurveRows); });
    }
    // Some of the field's text is on the selection's highlight.
    static bool showsSelection(const Screenshot& s, Target field)
    {
        for (int y = field.y - 5; y <= field.y + 5; ++y)
            for (int x = field.x - 15; x <= field.x + 15; ++x)
                if (s.at(x, y) == highlight)
                    return true;
        return false;
    }
    int curvePixels(const Screenshot& s) const
    {
        int n = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 240; ++x) {
                const auto p = plot(s, x, y);
                n += p == lightGreen || p == lightRed || p == lightMagenta;
            }
        return n;
    }

    std::unique_ptr<X11Session> session;
    pid_t app = -1;
    std::string window;
    Screenshot last;
};

TEST_F(RealWindow, OpensWhereTheLayoutSaysWithGridLabelsAndNoCurve)
{
    const std::string geometry = session->run("xdotool getwindowgeometry --shell " + window);
    EXPECT_NE(geometry.find("X=76\n"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("Y=101\n"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("WIDTH=314\n"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("HEIGHT=332\n"), std::string::npos) << geometry;

    const Screenshot& s = last;
    ASSERT_EQ(s.width, 314);
    ASSERT_EQ(s.height, 332);
    EXPECT_EQ(s.at(2, 150), lightCyan);
    EXPECT_EQ(plot(s, 5, 80), black);   // 100× line at 1200 twips
    EXPECT_EQ(plot(s, 5, 215), grey);   // 2× line at 3238.76 twips
    EXPECT_EQ(plot(s, 60, 100), black); // 25 °C at 900 twips
    EXPECT_EQ(plot(s, 12, 100), grey);  // 5 °C at 180 twips
    EXPECT_EQ(curvePixels(s), 0);

    // The "10" of the 10^2 Hz label in red at (20, 4450) twips, of 10^0 kΩ in green
    // at (350, 4450), of 10^-2 in magenta at (4350, 3250).
    int red = 0, green = 0, magenta = 0;
    for (int y = 290; y < 316; ++y)
        for (int x = 0; x < 44; ++x) {
            const auto p = s.at(x, y);
            red += x < 22 && p.r > 200 && p.g < 110 && p.b < 110;
            green += x >= 23 && p.r < 70 && p.g > p.b + 40;
        }
    for (int y = 210; y < 236; ++y)
        for (int x = 290; x < 314; ++x) {
            const auto p = s.at(x, y);
            magenta += p.r > 200 && p.b > 200 && p.g < 110;
        }
    EXPECT_GT(red, 5);
    EXPECT_GT(green, 5);
    EXPECT_GT(magenta, 5);
}

TEST_F(RealWindow, CalculateWithTheDefaultsDrawsTheThreeCurves)
{
    click(calculate);
    EXPECT_TRUE(showsDefaultCurves());
}

TEST_F(RealWindow, ANewBMovesTheCurvesWhereTheFormulasSay)
{
    click(calculate);
    ASSERT_TRUE(showsDefaultCurves());
    retype(bField, "4500");
    click(calculate);
    EXPECT_TRUE(waitFor([&](const Screenshot& s) { return curvesAt(s, b4500Rows); }));
    EXPECT_FALSE(curvesAt(last, defaultCurveRows)) << "the old curves are gone";
}

TEST_F(RealWindow, ThreeTabsFromTheFirstFieldAndSpacePressTheButton)
{
    xdotool("key --delay 50 Tab Tab Tab space");
    EXPECT_TRUE(showsDefaultCurves());
}

TEST_F(RealWindow, ANonNumberBringsAMessageAndTheToolCarriesOnOnceMended)
{
    retype(nField, "abc");
    click(calculate);
    const auto windows = session->waitForWindows(title, 2);
    ASSERT_EQ(windows.size(), 2u) << "no message window";
    EXPECT_TRUE(session->running(app));

    const std::string message = windows[0] == window ? windows[1] : windows[0];
    ASSERT_TRUE(session->waitForFocus(message)) << "the message has no keyboard focus";
    xdotool("key Return"); // the message's OK button has the focus
    ASSERT_EQ(session->waitForWindows(title, 1).size(), 1u) << "the message stayed";

    // The focus is back in N= with its text selected: typing replaces it.
    ASSERT_TRUE(waitFor([&](const Screenshot& s) { return showsSelection(s, nField); }))
        << "no selection in N=";
    EXPECT_EQ(curvePixels(last), 0);
    xdotool("type 2048");
    click(calculate);
    EXPECT_TRUE(showsDefaultCurves());
    EXPECT_TRUE(session->running(app));
}

TEST_F(RealWindow, AFullWidthNumberIsReadLikeItsAsciiTwin)
{
    retype(bField, "３６１０");
    click(calculate);
    EXPECT_TRUE(showsDefaultCurves());
    EXPECT_EQ(session->waitForWindows(title, 1).size(), 1u) << "no message expected";
}

// GTK's dark Adwaita through Qt's gtk3 platform theme, a GNOME user's way to a dark
// palette: the text boxes follow it, and the chart keeps its light background, on
// which the black and grey grid shows.
TEST(DarkDesktop, TheChartStaysLightUnderGtksDarkAdwaita)
{
    if (const auto tool = X11Session::missingTool())
        GTEST_SKIP() << *tool << " is not installed (scripts/install-deps test)";
    X11Session session;
    if (session.run("ls /usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so").empty())
        GTEST_SKIP() << "Qt's gtk3 platform theme is not installed (qt6-gtk-platformtheme)";
    session.start({THERMISTOR_CHART_BINARY},
                  {"QT_QPA_PLATFORMTHEME=gtk3", "GTK_THEME=Adwaita:dark"});
    const auto windows = session.waitForWindows(title, 1);
    ASSERT_EQ(windows.size(), 1u) << "the window did not appear";
    Screenshot s;
    const auto plot = [&](int x, int y) { return s.at(plotLeftPx + x, plotTopPx + y); };
    ASSERT_TRUE(session.waitForScreenshot(
        windows[0],
        [](const Screenshot& shot) {
            return shot.at(plotLeftPx + 5, plotTopPx + frequencyDecadeRow) == black;
        },
        s));
    const Screenshot::Pixel field = s.at(60, 11); // inside Text1(0), right of its "47"
    if (field.r + field.g + field.b >= 3 * 100)
        GTEST_SKIP() << "the gtk3 theme gave the window no dark palette";
    EXPECT_EQ(plot(5, 100), (Screenshot::Pixel{239, 239, 239}));
    EXPECT_EQ(plot(12, 100), grey); // 5 °C
}

} // namespace
