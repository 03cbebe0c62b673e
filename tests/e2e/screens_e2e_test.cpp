#include "x11session.h"

#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

namespace {

const char* const title = "サーミスタの温度特性と発振周波数";

// A laptop screen at scale 2 beside a monitor at scale 1, on one X screen.
class TwoScreens : public testing::Test {
protected:
    void SetUp() override
    {
        if (const auto tool = X11Session::missingTool({"xrandr"}))
            GTEST_SKIP() << *tool << " is not installed (scripts/install-deps test)";
        session = std::make_unique<X11Session>("2560x1024");
        session->run("xrandr --setmonitor LEFT 1280/338x1024/270+0+0 screen");
        session->run("xrandr --setmonitor RIGHT 1280/338x1024/270+1280+0 none");
        ASSERT_NE(session->run("xrandr --listmonitors").find("RIGHT"), std::string::npos);
    }

    // Starts the tool on the left screen, presses 計算 and waits for the curves.
    std::string startAndCalculate(const std::string& scaleFactors)
    {
        const pid_t pid =
            session->start({THERMISTOR_CHART_BINARY}, {"QT_SCREEN_SCALE_FACTORS=" + scaleFactors});
        started.push_back(pid);
        const auto windows = session->waitForWindows(title, started.size());
        EXPECT_EQ(windows.size(), started.size());
        const std::string window = windows.empty() ? "" : windows.back();
        const double ratio = scaleFactors.starts_with("LEFT=2") ? 2 : 1;
        // The button's centre, 287 × 17 logical pixels into the window.
        waitUntil(window, [&](const Screenshot& s) { return s.at(0, 0).r == 128; });
        session->run("xdotool mousemove --window " + window + " " +
                     std::to_string(static_cast<int>(287 * ratio)) + " " +
                     std::to_string(static_cast<int>(17 * ratio)) + " click 1");
        parkPointer();
        // The resistance curve at 0 °C lies at 1015.95 twips: device row
        // floor(1015.95 / 15 × ratio) of the plot area, which starts at (46, 60) × ratio.
        const int x = static_cast<int>(46 * ratio);
        const int y = static_cast<int>(60 * ratio) + static_cast<int>(1015.95 / 15 * ratio);
        EXPECT_TRUE(waitUntil(window,
                              [&](const Screenshot& s) {
                                  return s.at(x, y) == Screenshot::Pixel{0, 255, 0};
                              }))
            << "no curves at ratio " << ratio;
        return window;
    }

    // The pointer off both windows, so that no tooltip covers the chart.
    void parkPointer() const { session->run("xdotool mousemove 2559 1023"); }

    template <typename Condition> bool waitUntil(const std::string& window, Condition condition)
    {
        for (int waited = 0; waited <= 10000; waited += 50) {
            last = session->screenshot(window);
            if (last.width > 0 && condition(last))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    void moveTo(const std::string& window, int x, int y, int expectedWidthPx)
    {
        session->run("xdotool windowmove " + window + " " + std::to_string(x) + " " +
                     std::to_string(y));
        parkPointer();
        // Settled once redrawn at the new ratio: the first grey line of the 5 °C
        // columns sits at logical x 46 + 12, and shows at either ratio.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        last = session->screenshot(window);
        ASSERT_GE(last.width, expectedWidthPx);
    }

    // Everything below the fields and the button: the axis captions, the labels and
    // the chart, in device pixels of a window at that ratio.
    static int differingPixels(const Screenshot& a, const Screenshot& b, int ratio)
    {
        int n = 0;
        for (int y = 40 * ratio; y < 332 * ratio; ++y)
            for (int x = 0; x < 314 * ratio; ++x)
                n += !(a.at(x, y) == b.at(x, y));
        return n;
    }

    std::unique_ptr<X11Session> session;
    std::vector<pid_t> started;
    Screenshot last;
};

TEST_F(TwoScreens, MovingTheWindowRedrawsItAsAFreshStartAtEachScale)
{
    const std::string window = startAndCalculate("LEFT=2;RIGHT=1");
    const Screenshot leftAtStart = last;

    moveTo(window, 1400, 100, 314);
    const Screenshot onRight = last;
    moveTo(window, 100, 100, 628);
    const Screenshot backOnLeft = last;
    session->stop(started.back());
    started.pop_back();

    // A fresh start at ratio 1 with the same 計算, on the same X server. Qt hints
    // glyphs differently once any screen is scaled, so the other screen keeps a
    // factor of 2 for a like-for-like comparison.
    startAndCalculate("LEFT=1;RIGHT=2");
    const Screenshot freshAtOne = last;
    session->stop(started.back());
    started.pop_back();

    EXPECT_EQ(differingPixels(onRight, freshAtOne, 1), 0) << "2 → 1";
    EXPECT_EQ(differingPixels(backOnLeft, leftAtStart, 2), 0) << "1 → 2";

    startAndCalculate("LEFT=2;RIGHT=1");
    EXPECT_EQ(differingPixels(backOnLeft, last, 2), 0) << "1 → 2 against a fresh start";
}

} // namespace
