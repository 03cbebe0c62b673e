#include "x11session.h"

#include "../defaultwindow.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

namespace {

const char* const title = "サーミスタの温度特性と発振周波数";
// The tooltip's background, the Fusion palette's ToolTipBase.
const Screenshot::Pixel toolTipBase{255, 255, 220};

// The rows and columns of the screen that the tooltip covers, from a screenshot of
// the whole screen; empty when none shows.
struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};

Box toolTipIn(const Screenshot& screen)
{
    Box box{screen.width, screen.height, -1, -1};
    int count = 0;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            if (screen.at(x, y) == toolTipBase) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
                ++count;
            }
    // A tooltip of a few lines of text, not a stray pixel.
    return count > 2000 ? box : Box{};
}

// The tooltip's first line, where the reading at the pointer stands.
std::vector<Screenshot::Pixel> firstLine(const Screenshot& screen, const Box& box)
{
    std::vector<Screenshot::Pixel> pixels;
    for (int y = box.top; y < std::min(box.top + 16, box.bottom); ++y)
        for (int x = box.left; x <= box.right; ++x)
            pixels.push_back(screen.at(x, y));
    return pixels;
}

TEST(ChartToolTip, AppearsOverTheChartAndFollowsThePointer)
{
    if (const auto tool = X11Session::missingTool())
        GTEST_SKIP() << *tool << " is not installed (scripts/install-deps test)";
    X11Session session("800x600");
    session.start({THERMISTOR_CHART_BINARY});
    const auto windows = session.waitForWindows(title, 1);
    ASSERT_EQ(windows.size(), 1u) << "the window did not appear";
    const std::string window = windows[0];
    Screenshot shot;
    // 計算, then the resistance curve at 0 ℃.
    session.click(window, 287, 17);
    ASSERT_TRUE(session.waitForScreenshot(
        window,
        [](const Screenshot& s) {
            return s.at(plotLeftPx, plotTopPx + defaultCurveRows[0].resistanceRow) ==
                   Screenshot::Pixel{0, 255, 0};
        },
        shot));

    // 20 ℃ (column 48), then 80 ℃ (column 192), low in the plot area.
    const auto hover = [&](int column) {
        session.run("xdotool mousemove --window " + window + " " +
                    std::to_string(plotLeftPx + column) + " " + std::to_string(plotTopPx + 200));
    };
    hover(48);
    Screenshot first;
    ASSERT_TRUE(session.waitForScreenshot(
        "root", [](const Screenshot& s) { return !toolTipIn(s).empty(); }, first))
        << "no tooltip over the chart";
    const auto reading = firstLine(first, toolTipIn(first));

    hover(192);
    Screenshot second;
    EXPECT_TRUE(session.waitForScreenshot(
        "root",
        [&](const Screenshot& s) {
            const Box box = toolTipIn(s);
            return !box.empty() && firstLine(s, box) != reading;
        },
        second))
        << "the reading did not change with the pointer";
}

// On a screen of 640 × 480, low and right in the chart: the tooltip wraps its long lines
// instead of running past the screen's right edge, and it keeps off the pointer.
TEST(ChartToolTip, StaysOnASmallScreenAndOffThePointer)
{
    if (const auto tool = X11Session::missingTool())
        GTEST_SKIP() << *tool << " is not installed (scripts/install-deps test)";
    X11Session session("640x480");
    session.start({THERMISTOR_CHART_BINARY});
    const auto windows = session.waitForWindows(title, 1);
    ASSERT_EQ(windows.size(), 1u) << "the window did not appear";
    const std::string window = windows[0];
    Screenshot shot;
    session.click(window, 287, 17);
    ASSERT_TRUE(session.waitForScreenshot(
        window,
        [](const Screenshot& s) {
            return s.at(plotLeftPx, plotTopPx + defaultCurveRows[0].resistanceRow) ==
                   Screenshot::Pixel{0, 255, 0};
        },
        shot));
    session.run("xdotool mousemove --window " + window + " " + std::to_string(plotLeftPx + 220) +
                " " + std::to_string(plotTopPx + 200));
    Screenshot screen;
    ASSERT_TRUE(session.waitForScreenshot(
        "root", [](const Screenshot& s) { return !toolTipIn(s).empty(); }, screen))
        << "no tooltip over the chart";
    const Box box = toolTipIn(screen);
    // "x:361 y:361 screen:0 window:…": the pointer on the screen.
    int x = -1, y = -1;
    ASSERT_EQ(std::sscanf(session.run("xdotool getmouselocation").c_str(), "x:%d y:%d", &x, &y), 2);
    EXPECT_LT(box.right, screen.width - 1) << "the tooltip runs past the screen's edge";
    EXPECT_FALSE(x >= box.left && x <= box.right && y >= box.top && y <= box.bottom)
        << "the tooltip covers the pointer at " << x << ", " << y;
}

} // namespace
