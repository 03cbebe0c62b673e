#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A screenshot as 8-bit RGB.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    struct Pixel {
        int r, g, b;
        friend bool operator==(const Pixel&, const Pixel&) = default;
    };
    Pixel at(int x, int y) const;
};

// An Xvfb of its own and the processes started on it; everything is ended when the
// session goes.
class X11Session {
public:
    // Long enough for a start-up or a redraw on a machine busy with a parallel test
    // run; waits end as soon as what they wait for shows, so only a failure takes it.
    static constexpr int patienceMs = 20000;

    // The first tool that the session, or the test beside it, needs and is not
    // installed; empty when all are.
    static std::optional<std::string> missingTool(const std::vector<std::string>& alsoNeeded = {});
    // User plus system time the process has used so far, in clock ticks.
    static long processorTicks(pid_t pid);

    explicit X11Session(const std::string& screenSize = "640x480");
    ~X11Session();
    X11Session(const X11Session&) = delete;
    X11Session& operator=(const X11Session&) = delete;

    // ":<number>", as DISPLAY says it.
    const std::string& display() const { return m_display; }

    // Starts a program with DISPLAY set to this session, the variables given, and
    // without the variables named in unset.
    pid_t start(const std::vector<std::string>& argv,
                const std::vector<std::string>& environment = {},
                const std::vector<std::string>& unset = {});
    void stop(pid_t pid);
    bool running(pid_t pid) const;
    // Runs a shell command on this display and returns what it printed.
    std::string run(const std::string& command) const;

    // Puts each character of the UTF-8 text on a spare key of the keyboard map, so
    // that xdotool types it with that key instead of remapping one just before.
    // Call it before starting the program that is to read them: a client loads the
    // map when it connects.
    void addKeys(const std::string& text) const;

    // Visible windows whose name contains the text, polled until there are exactly
    // count of them or the time runs out.
    std::vector<std::string> waitForWindows(const std::string& name, std::size_t count,
                                            int timeoutMs = patienceMs) const;
    // Polls until the window has the keyboard focus, or the time runs out; whether it
    // did. Keys typed before a new window has it go to another.
    bool waitForFocus(const std::string& window, int timeoutMs = patienceMs) const;
    // A screenshot of the window, or an empty one while it is not mapped.
    Screenshot screenshot(const std::string& window) const;
    // Screenshots of the window, taken until one meets the condition or the time runs
    // out; whether one did. The last one taken is left in shot.
    bool waitForScreenshot(const std::string& window,
                           const std::function<bool(const Screenshot&)>& condition,
                           Screenshot& shot, int timeoutMs = patienceMs) const;
    // Moves the pointer to the point of the window, in its pixels, and clicks there.
    void click(const std::string& window, int x, int y, int button = 1) const;

private:
    std::string m_display;
    pid_t m_xvfb = -1;
    std::vector<pid_t> m_children;
};
