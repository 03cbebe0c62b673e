#include "x11session.h"

#include "../defaultwindow.h"

#include <algorithm>
#include <chrono>
#include <functional>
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
        session->click(window, static_cast<int>(287 * ratio), static_cast<int>(17 * ratio));
        parkPointer();
        // The resistance curve at 0 °C lies at 1015.95 twips: device row
        // floor(1015.95 / 15 × ratio) of the plot area, which starts at its corner × ratio.
        const int x = static_cast<int>(plotLeftPx * ratio);
        const int y = static_cast<int>(plotTopPx * ratio) + static_cast<int>(1015.95 / 15 * ratio);
        EXPECT_TRUE(waitUntil(window,
                              [&](const Screenshot& s) {
                                  return s.at(x, y) == Screenshot::Pixel{0, 255, 0};
                              }))
            << "no curves at ratio " << ratio;
        return window;
    }

    // The window as a fresh start with these factors shows it after 計算.
    Screenshot freshStart(const std::string& scaleFactors)
    {
        startAndCalculate(scaleFactors);
        session->stop(started.back());
        started.pop_back();
        return last;
    }

    // The pointer off both windows, so that no tooltip covers the chart.
    void parkPointer() const { session->run("xdotool mousemove 2559 1023"); }

    bool waitUntil(const std::string& window,
                   const std::function<bool(const Screenshot&)>& condition)
    {
        return session->waitForScreenshot(window, condition, last);
    }

    // Moves the window and waits until it shows what the reference shows: a window
    // drawn afresh at the new ratio. The X window keeps its size in device pixels,
    // so that moved to a lower ratio it is larger than the reference.
    bool moveTo(const std::string& window, int x, int y, const Screenshot& reference, int ratio)
    {
        session->run("xdotool windowmove " + window + " " + std::to_string(x) + " " +
                     std::to_string(y));
        parkPointer();
        return waitUntil(window, [&](const Screenshot& s) {
            return s.width >= reference.width && differingPixels(s, reference, ratio) == 0;
        });
    }

    // Whether the process, left alone, comes to use no processor time: at most a
    // couple of clock ticks in some second of the next fifteen. Start-up work that
    // is still finishing passes; a window that keeps repainting itself, which takes
    // a share of a processor however busy the machine, never does.
    static testing::AssertionResult comesToRest(pid_t pid)
    {
        long least = -1;
        for (int second = 0; second < 15; ++second) {
            const long before = X11Session::processorTicks(pid);
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const long used = X11Session::processorTicks(pid) - before;
            if (used <= 2)
                return testing::AssertionSuccess();
            least = least < 0 ? used : std::min(least, used);
        }
        return testing::AssertionFailure()
               << "busy in every second, " << least << " ticks in the quietest";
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
    // A fresh start at ratio 1 with the same 計算, on the same X server. Qt hints
    // glyphs differently once any screen is scaled, so the other screen keeps a
    // factor of 2 for a like-for-like comparison.
    const Screenshot freshAtOne = freshStart("LEFT=1;RIGHT=2");

    const std::string window = startAndCalculate("LEFT=2;RIGHT=1");
    const Screenshot leftAtStart = last;
    moveTo(window, 1400, 100, freshAtOne, 1);
    EXPECT_EQ(differingPixels(last, freshAtOne, 1), 0) << "2 → 1";
    moveTo(window, 100, 100, leftAtStart, 2);
    const Screenshot backOnLeft = last;
    EXPECT_EQ(differingPixels(backOnLeft, leftAtStart, 2), 0) << "1 → 2";
    session->stop(started.back());
    started.pop_back();

    EXPECT_EQ(differingPixels(backOnLeft, freshStart("LEFT=2;RIGHT=1"), 2), 0)
        << "1 → 2 against another fresh start";
}

TEST_F(TwoScreens, AnIdleWindowUsesNoProcessorTimeBeforeOrAfterAMove)
{
    const Screenshot freshAtOne = freshStart("LEFT=1;RIGHT=2");
    const std::string window = startAndCalculate("LEFT=2;RIGHT=1");
    const Screenshot freshAtTwo = last;
    const pid_t pid = started.back();
    EXPECT_TRUE(comesToRest(pid)) << "at ratio 2, after 計算";
    ASSERT_TRUE(moveTo(window, 1400, 100, freshAtOne, 1)) << "not redrawn at ratio 1";
    EXPECT_TRUE(comesToRest(pid)) << "moved to ratio 1";
    ASSERT_TRUE(moveTo(window, 100, 100, freshAtTwo, 2)) << "not redrawn at ratio 2";
    EXPECT_TRUE(comesToRest(pid)) << "moved back to ratio 2";
}

} // namespace
