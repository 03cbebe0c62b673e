/*
 * Runs programs on an Xvfb display of their own and drives them through command-line tools:
 * xdotool finds windows and sends input, import takes pictures. The constructor starts Xvfb and
 * learns the display number, which run() and, unless the caller names another, start() pass on as
 * DISPLAY. Started programs are kept in m_children, and the destructor ends them before the Xvfb
 * they draw on. The waiting methods share poll(), which repeats a command until its output fits or
 * the time is up, so callers must check what they get back.
 */
#include "x11session.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The exit status is dropped: a command that fails shows only by empty or unfitting output, which
// is what the callers test.
std::string capture(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("popen failed: " + command);
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

// The child gets extraEnv first, then the inherited variables that extraEnv does not replace and
// unset does not name. QT_SCALE_FACTOR is not inherited, since scaling would move the pixels that
// tests look at; a caller can still set it through extraEnv.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
            const std::vector<std::string>& unset, const posix_spawn_file_actions_t* actions)
{
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> envStrings(extraEnv);
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        const std::string_view name = entry.substr(0, entry.find('='));
        bool replaced = false;
        // The "=" is part of the comparison: an extra QT_QPA_PLATFORMTHEME=gtk3 must not pass for
        // a replacement of an inherited QT_QPA_PLATFORM.
        for (const std::string& extra : extraEnv)
            replaced |= extra.compare(0, name.size() + 1, std::string(name) + "=") == 0;
        const bool dropped =
            name == "QT_SCALE_FACTOR" || std::find(unset.begin(), unset.end(), name) != unset.end();
        if (!replaced && !dropped)
            envStrings.emplace_back(entry);
    }
    // These pointers are taken only once envStrings is complete, because growing the vector can
    // move the strings.
    std::vector<char*> env;
    for (std::string& e : envStrings)
        env.push_back(e.data());
    env.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], actions, nullptr, args.data(), env.data()) != 0)
        throw std::runtime_error("cannot start " + argv[0]);
    return pid;
}

// Calls done() every 50 ms until it holds or the time is up; whether it held.
bool poll(const std::function<bool()>& done, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The test comes before the clock, so done() runs at least once, even with a timeout of 0. A
    // slow done() is not cut short.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

void terminate(pid_t pid)
{
    // kill() with 0 would signal the test's own process group, and with -1 every process it may
    // signal.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    // 100 tries of 20 ms give the process about two seconds to leave by itself before SIGKILL.
    // waitpid also reaps it, so no zombie stays.
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

Screenshot::Pixel Screenshot::at(int x, int y) const
{
    // Real components lie in 0 to 255, so a point outside the picture equals no colour, and
    // conditions may compare it without checking the size first.
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {-1, -1, -1};
    // Rows follow each other from the top, three bytes a pixel: in a picture 314 wide, (2, 150)
    // starts at 3 * (150 * 314 + 2) = 141306.
    const std::size_t i = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x));
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

std::optional<std::string> X11Session::missingTool(const std::vector<std::string>& alsoNeeded)
{
    std::vector<std::string> tools{"Xvfb", "xdotool", "import"};
    tools.insert(tools.end(), alsoNeeded.begin(), alsoNeeded.end());
    for (const std::string& tool : tools)
        if (std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) != 0)
            return tool;
    return std::nullopt;
}

long X11Session::processorTicks(pid_t pid)
{
    // /proc/<pid>/stat: "pid (comm) state ..." with utime and stime the 14th and 15th
    // fields; comm may hold spaces and parentheses, so count from the last ')'.
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The rest starts at field 3, so the loop's eleven reads leave utime next. If the file cannot
    // be read, rfind gives npos, adding 1 wraps to 0, and the failing reads lead to the throw.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string field;
    for (int i = 3; i <= 13; ++i)
        fields >> field;
    long user = 0, system = 0;
    if (!(fields >> user >> system))
        throw std::runtime_error("no processor times for " + std::to_string(pid));
    return user + system;
}

X11Session::X11Session(const std::string& screenSize)
{
    // Xvfb picks a free display itself and writes its number to the pipe. Without
    // -noreset it would forget its xrandr monitors whenever the last client leaves.
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    m_xvfb = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                    screenSize + "x24", "-nolisten", "tcp", "-noreset"},
                   {}, {}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end: otherwise the read below would wait forever if Xvfb
    // ended without writing a number, as the pipe would never reach its end.
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    m_display = ":" + number;
}

X11Session::~X11Session()
{
    for (pid_t pid : m_children)
        terminate(pid);
    terminate(m_xvfb);
}

pid_t X11Session::start(const std::vector<std::string>& argv,
                        const std::vector<std::string>& environment,
                        const std::vector<std::string>& unset)
{
    std::vector<std::string> env(environment);
    // The caller's value wins over these defaults; the Wayland tests pass QT_QPA_PLATFORM=wayland
    // this way.
    for (const std::string& defaults :
         {"DISPLAY=" + m_display, std::string("QT_QPA_PLATFORM=xcb")}) {
        const std::string name = defaults.substr(0, defaults.find('=') + 1);
        if (std::none_of(env.begin(), env.end(),
                         [&](const std::string& e) { return e.starts_with(name); }))
            env.push_back(defaults);
    }
    const pid_t pid = spawn(argv, env, unset, nullptr);
    m_children.push_back(pid);
    return pid;
}

void X11Session::stop(pid_t pid)
{
    terminate(pid);
    // Once ended, the pid may be given to another process, so the destructor must not signal it
    // again.
    std::erase(m_children, pid);
}

// waitpid gives 0 only while a child of this process has yet to end.
bool X11Session::running(pid_t pid) const { return waitpid(pid, nullptr, WNOHANG) == 0; }

std::string X11Session::run(const std::string& command) const
{
    // The DISPLAY prefix reaches only the first command of a pipeline or list.
    return capture("DISPLAY=" + m_display + " " + command + " 2>/dev/null");
}

void X11Session::addKeys(const std::string& text) const
{
    // A spare key has no symbol at all: "keycode  93 =" in xmodmap's table.
    std::istringstream table(run("xmodmap -pke"));
    std::vector<int> spare;
    for (std::string line; std::getline(table, line);) {
        std::istringstream words(line);
        std::string keycode, equals, symbol;
        int code = 0;
        if (words >> keycode >> code >> equals && keycode == "keycode" && !(words >> symbol))
            spare.push_back(code);
    }
    std::string expressions;
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size();) {
        // One UTF-8 sequence: its lead byte gives its length and the code point's
        // high bits, each continuation byte six more.
        const auto lead = static_cast<unsigned char>(text[i]);
        // The text must be whole, valid UTF-8. For "３", bytes EF BC 93, the length is 3 and the
        // mask 0x0F: F, then 3FC, then FF13, which gives the keysym UFF13.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            codePoint = codePoint << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += static_cast<std::size_t>(length);
        if (next == spare.size())
            throw std::runtime_error("no spare key left for " + text);
        char keysym[16];
        std::snprintf(keysym, sizeof keysym, "U%04X", static_cast<unsigned>(codePoint));
        expressions += " -e 'keycode " + std::to_string(spare[next++]) + " = " + keysym + "'";
    }
    // One call after the loop sets all keys, so running out of spare keys changes none.
    run("xmodmap" + expressions);
}

std::vector<std::string> X11Session::waitForWindows(const std::string& name, std::size_t count,
                                                    int timeoutMs) const
{
    std::vector<std::string> ids;
    poll(
        [&] {
            std::istringstream lines(run("xdotool search --onlyvisible --name '" + name + "'"));
            ids.clear();
            for (std::string id; std::getline(lines, id);)
                ids.push_back(id);
            // The count must match exactly, so a wait for 1 also waits for a second window to
            // close. On timeout the ids of the last try are returned.
            return ids.size() == count;
        },
        timeoutMs);
    return ids;
}

bool X11Session::waitForFocus(const std::string& window, int timeoutMs) const
{
    return poll([&] { return run("xdotool getwindowfocus") == window + "\n"; }, timeoutMs);
}

Screenshot X11Session::screenshot(const std::string& window) const
{
    // Binary PPM: "P6\n<width> <height>\n255\n" and the RGB bytes.
    // A window not yet mapped gives no picture: an empty screenshot, for the caller
    // to try again.
    const std::string ppm = run("import -window " + window + " -depth 8 ppm:-");
    Screenshot shot;
    std::istringstream header(ppm);
    std::string magic;
    int maxValue = 0;
    header >> magic >> shot.width >> shot.height >> maxValue;
    const auto pixelBytes =
        3u * static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height);
    if (magic != "P6" || maxValue != 255 || !header)
        return {};
    // Exactly one byte separates the header from the pixels; skipping whitespace instead could
    // swallow pixel bytes. "P6\n314 332\n255\n" puts start at 15.
    const auto start = static_cast<std::size_t>(header.tellg()) + 1;
    if (ppm.size() < start + pixelBytes)
        return {};
    shot.rgb.assign(ppm.begin() + static_cast<std::ptrdiff_t>(start),
                    ppm.begin() + static_cast<std::ptrdiff_t>(start + pixelBytes));
    return shot;
}

bool X11Session::waitForScreenshot(const std::string& window,
                                   const std::function<bool(const Screenshot&)>& condition,
                                   Screenshot& shot, int timeoutMs) const
{
    return poll(
        [&] {
            // The caller's shot is overwritten on each try, so after a timeout it holds the last
            // picture, or an empty one.
            shot = screenshot(window);
            return shot.width > 0 && condition(shot);
        },
        timeoutMs);
}

void X11Session::click(const std::string& window, int x, int y, int button) const
{
    run("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
        " click " + std::to_string(button));
}
