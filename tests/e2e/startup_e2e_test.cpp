#include "x11session.h"

#include <dirent.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

const char* const title = "サーミスタの温度特性と発振周波数";

// Processes whose environment has this DISPLAY and whose name is one of those
// given: what a program on that display started, even once it has left its parent.
std::vector<pid_t> processesOnDisplay(const std::string& display,
                                      const std::vector<std::string>& names)
{
    std::vector<pid_t> found;
    DIR* proc = opendir("/proc");
    if (!proc)
        return found;
    while (const dirent* entry = readdir(proc)) {
        const pid_t pid = std::atoi(entry->d_name);
        if (pid <= 0)
            continue;
        const std::string dir = std::string("/proc/") + entry->d_name;
        std::ifstream commFile(dir + "/comm");
        std::string comm;
        std::getline(commFile, comm);
        if (std::find(names.begin(), names.end(), comm) == names.end())
            continue;
        std::ifstream environFile(dir + "/environ");
        const std::string environment{std::istreambuf_iterator<char>(environFile), {}};
        if (environment.find('\0' + ("DISPLAY=" + display) + '\0') != std::string::npos ||
            environment.starts_with("DISPLAY=" + display + '\0'))
            found.push_back(pid);
    }
    closedir(proc);
    return found;
}

// Where no session bus runs, libdbus would start one with dbus-launch for the
// window's question whether a screen reader listens, and leave it running.
TEST(StartUp, StartsNoSessionBusWhereNoneRuns)
{
    if (const auto tool = X11Session::missingTool({"dbus-launch"}))
        GTEST_SKIP() << *tool << " is not installed (scripts/install-deps test): "
                     << "without it no bus could be started";
    X11Session session;
    // An empty runtime directory: no systemd user bus in it either.
    char pattern[] = "/tmp/thermistor-nobus-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    const std::string runtimeDir = pattern;
    session.start({THERMISTOR_CHART_BINARY}, {"XDG_RUNTIME_DIR=" + runtimeDir},
                  {"DBUS_SESSION_BUS_ADDRESS"});
    const auto windows = session.waitForWindows(title, 1);
    ASSERT_EQ(windows.size(), 1u) << "the window did not appear";
    // The accessibility bridge asks on the bus before the first paint.
    Screenshot shot;
    ASSERT_TRUE(session.waitForScreenshot(
        windows[0], [](const Screenshot& s) { return s.at(51, 220) == Screenshot::Pixel{}; },
        shot));

    const auto buses = processesOnDisplay(session.display(), {"dbus-launch", "dbus-daemon"});
    for (pid_t pid : buses)
        kill(pid, SIGTERM);
    std::filesystem::remove_all(runtimeDir);
    EXPECT_TRUE(buses.empty()) << buses.size() << " bus processes started";
}

} // namespace
