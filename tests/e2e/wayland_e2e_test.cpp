#include "x11session.h"

#include "../defaultwindow.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

namespace {

const Screenshot::Pixel black{0, 0, 0};
const Screenshot::Pixel lightGreen{0, 255, 0};
const Screenshot::Pixel lightRed{255, 0, 0};
const Screenshot::Pixel lightMagenta{255, 0, 255};

// The tool as a native Wayland client of weston, whose x11 backend shows its output
// as a window of the test's Xvfb: screenshots and clicks go through that window.
// The kiosk shell puts the tool's window at the output's top-left corner.
class OnWeston : public testing::Test {
protected:
    void SetUp() override
    {
        if (const auto tool = X11Session::missingTool({"weston"}))
            GTEST_SKIP() << *tool << " is not installed (scripts/install-deps test)";
        session = std::make_unique<X11Session>("800x600");
        char pattern[] = "/tmp/thermistor-weston-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        runtimeDir = pattern; // mkdtemp makes it 0700, as Wayland wants
        const std::string runtime = "XDG_RUNTIME_DIR=" + runtimeDir;
        session->start({"weston", "--backend=x11-backend.so", "--use-pixman", "--width=640",
                        "--height=480", "--socket=wayland-thermistor", "--shell=kiosk-shell.so",
                        "--idle-time=0", "--no-config", "--log=" + runtimeDir + "/weston.log"},
                       {runtime});
        // Polled every 50 ms for as long as the session's other waits.
        const int polls = X11Session::patienceMs / 50;
        for (int i = 0; i < polls && !std::filesystem::exists(runtimeDir + "/wayland-thermistor");
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(std::filesystem::exists(runtimeDir + "/wayland-thermistor"));
        for (int i = 0; i < polls && output.empty(); ++i) {
            output = session->run("xdotool search --limit 1 --classname weston");
            if (!output.empty())
                output.pop_back(); // the newline
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_FALSE(output.empty()) << "no weston window";
        session->start({THERMISTOR_CHART_BINARY},
                       {runtime, "WAYLAND_DISPLAY=wayland-thermistor", "QT_QPA_PLATFORM=wayland"});
    }

    void TearDown() override
    {
        session.reset();
        if (!runtimeDir.empty())
            std::filesystem::remove_all(runtimeDir);
    }

    bool waitFor(const std::function<bool(const Screenshot&)>& condition)
    {
        return session->waitForScreenshot(output, condition, last);
    }

    // Plot-area pixels of the client area.
    static Screenshot::Pixel plot(const Screenshot& s, int x, int y)
    {
        return s.at(plotLeftPx + x, plotTopPx + y);
    }

    std::unique_ptr<X11Session> session;
    std::string runtimeDir;
    std::string output;
    Screenshot last;
};

TEST_F(OnWeston, ShowsGridAndLabelsAndAfterCalculateTheCurves)
{
    // The grid: the 10× line of the frequency axis, the 25 °C column and a grey 5 °C
    // column, which weston's black background cannot fake.
    ASSERT_TRUE(waitFor([](const Screenshot& s) {
        return plot(s, 5, frequencyDecadeRow) == black && plot(s, 60, 100) == black &&
               plot(s, 12, 100) == Screenshot::Pixel{128, 128, 128};
    })) << "no grid in the native window";
    int red = 0, magenta = 0;
    for (int y = 290; y < 316; ++y)
        for (int x = 0; x < 22; ++x)
            red += last.at(x, y).r > 200 && last.at(x, y).g < 110;
    for (int y = 210; y < 236; ++y)
        for (int x = 290; x < 314; ++x)
            magenta += last.at(x, y).r > 200 && last.at(x, y).b > 200 && last.at(x, y).g < 110;
    EXPECT_GT(red, 5) << "the 10^2 Hz label";
    EXPECT_GT(magenta, 5) << "the 10^-2 label";

    session->click(output, 287, 17);
    // Rows of the three curves at 0 and 50 °C, from the hand calculation of the defaults.
    EXPECT_TRUE(waitFor([](const Screenshot& s) {
        return plot(s, 0, 67) == lightGreen && plot(s, 0, 181) == lightRed &&
               plot(s, 0, 30) == lightMagenta && plot(s, 120, 138) == lightGreen &&
               plot(s, 120, 112) == lightRed && plot(s, 120, 86) == lightMagenta;
    })) << "no curves after 計算";
}

} // namespace
