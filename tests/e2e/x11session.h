#pragma once

#include <sys/types.h>

#include <cstdint>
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
    // The first tool that the session, or the test beside it, needs and is not
    // installed; empty when all are.
    static std::optional<std::string> missingTool(const std::vector<std::string>& alsoNeeded = {});

    explicit X11Session(const std::string& screenSize = "640x480");
    ~X11Session();
    X11Session(const X11Session&) = delete;
    X11Session& operator=(const X11Session&) = delete;

    // Starts a program with DISPLAY set to this session, and the variables given.
    pid_t start(const std::vector<std::string>& argv,
                const std::vector<std::string>& environment = {});
    void stop(pid_t pid);
    bool running(pid_t pid) const;
    // Runs a shell command on this display and returns what it printed.
    std::string run(const std::string& command) const;
    // Visible windows whose name contains the text, polled until there are at least
    // count of them or the time runs out.
    std::vector<std::string> waitForWindows(const std::string& name, std::size_t count,
                                            int timeoutMs = 10000) const;
    Screenshot screenshot(const std::string& window) const;

private:
    std::string m_display;
    pid_t m_xvfb = -1;
    std::vector<pid_t> m_children;
};
