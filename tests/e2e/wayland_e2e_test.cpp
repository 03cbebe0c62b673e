#include "x11session.h"

#include "../defaultwindow.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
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
        startWeston("800x600");
        if (HasFatalFailure() || IsSkipped())
            return;
        // Polled every 50 ms for as long as the session's other waits.
        for (int i = 0; i < X11Session::patienceMs / 50 && output.empty(); ++i) {
            output = session->run("xdotool search --limit 1 --classname weston");
            if (!output.empty())
                output.pop_back(); // the newline
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_FALSE(output.empty()) << "no weston window";
        startTool();
    }

    // An Xvfb of the size given and weston on it, with the options given besides its
    // usual ones, and with the configuration given or else none.
    void startWeston(const std::string& screenSize, const std::vector<std::string>& options = {},
                     const std::string& configuration = {})
    {
        if (const auto tool = X11Session::missingTool({"weston"}))
            GTEST_SKIP() << *tool << " is not installed (scripts/install-deps test)";
        session = std::make_unique<X11Session>(screenSize);
        char pattern[] = "/tmp/thermistor-weston-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        runtimeDir = pattern; // mkdtemp makes it 0700, as Wayland wants
        const std::string configFile = runtimeDir + "/weston.ini";
        if (!configuration.empty())
            std::ofstream(configFile) << configuration;
        std::vector<std::string> argv{"weston",
                                      "--backend=x11-backend.so",
                                      "--use-pixman",
                                      "--width=640",
                                      "--height=480",
                                      "--socket=wayland-thermistor",
                                      "--shell=kiosk-shell.so",
                                      "--idle-time=0",
                                      "--log=" + runtimeDir + "/weston.log",
                                      configuration.empty() ? "--no-config"
                                                            : "--config=" + configFile};
        argv.insert(argv.end(), options.begin(), options.end());
        session->start(argv, {"XDG_RUNTIME_DIR=" + runtimeDir});
        const int polls = X11Session::patienceMs / 50;
        for (int i = 0; i < polls && !std::filesystem::exists(runtimeDir + "/wayland-thermistor");
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(std::filesystem::exists(runtimeDir + "/wayland-thermistor"));
    }

    void startTool(const std::string& binary = THERMISTOR_CHART_BINARY)
    {
        session->start({binary}, {"XDG_RUNTIME_DIR=" + runtimeDir,
                                  "WAYLAND_DISPLAY=wayland-thermistor", "QT_QPA_PLATFORM=wayland"});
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

// The name of the desktop entry the tool installs, data/thermistor-chart.desktop
// without its suffix.
std::string desktopEntryName()
{
    for (const auto& entry : std::filesystem::directory_iterator(THERMISTOR_DATA_DIR))
        if (entry.path().extension() == ".desktop")
            return entry.path().stem().string();
    return {};
}

// The kiosk shell puts a window whose app id an output's app-ids name on that output,
// any other window on another output. A Qt client's app id is its desktop file name,
// which desktops match to the installed entry and its icon, or where it has none the
// name of the file it runs from.
class OnWestonWithTwoOutputs : public OnWeston {
protected:
    void SetUp() override
    {
        const std::string entry = desktopEntryName();
        ASSERT_FALSE(entry.empty()) << "no desktop entry in " THERMISTOR_DATA_DIR;
        startWeston("1400x600", {"--output-count=2"}, "[output]\nname=X2\napp-ids=" + entry + "\n");
        if (HasFatalFailure() || IsSkipped())
            return;
        // weston names the output of its configuration X2 and the other screen1, and
        // each output's window after its output.
        const auto missing = [&] { return entryOutput.empty() || otherOutput.empty(); };
        for (int i = 0; i < X11Session::patienceMs / 50 && missing(); ++i) {
            std::istringstream windows(session->run("xdotool search --classname weston"));
            for (std::string id; std::getline(windows, id);) {
                const std::string name = session->run("xdotool getwindowname " + id);
                if (name == "Weston Compositor - X2\n")
                    entryOutput = id;
                else if (name == "Weston Compositor - screen1\n")
                    otherOutput = id;
            }
            if (missing())
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_FALSE(entryOutput.empty()) << "no window of weston's output X2";
        ASSERT_FALSE(otherOutput.empty()) << "no window of weston's output screen1";
        // Both open at the screen's corner; side by side each shows whole.
        session->run("xdotool windowmove --sync " + otherOutput + " 700 0");
        // Under a name of its own, Qt would name the window after the file it runs from.
        const std::string renamed = runtimeDir + "/another-name";
        std::filesystem::copy_file(THERMISTOR_CHART_BINARY, renamed);
        startTool(renamed);
    }

    std::string entryOutput, otherOutput;
};

TEST_F(OnWestonWithTwoOutputs, TheWindowsAppIdIsTheDesktopEntrysName)
{
    // The 10× line of the frequency axis, the 25 °C column and a grey 5 °C column: the
    // tool's chart, not weston's black background.
    const auto chart = [](const Screenshot& s) {
        return plot(s, 5, frequencyDecadeRow) == black && plot(s, 60, 100) == black &&
               plot(s, 12, 100) == Screenshot::Pixel{128, 128, 128};
    };
    EXPECT_TRUE(session->waitForScreenshot(entryOutput, chart, last))
        << "not on the output of the entry's app id";
    const Screenshot other = session->screenshot(otherOutput);
    EXPECT_FALSE(other.width > 0 && chart(other)) << "on the other output";
}

} // namespace
