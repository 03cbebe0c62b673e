/* Times what a user waits for, through the X server.
 *
 *   xwait launch NAME X Y RRGGBB -- COMMAND...
 *       starts COMMAND in its own process group and prints the milliseconds until a
 *       mapped top-level window whose name contains NAME shows colour RRGGBB at
 *       window pixel (X, Y); X = -1 waits for the window to be mapped only. Then
 *       prints the process id, leaving it running, the milliseconds until the
 *       window was first seen mapped, and the processor milliseconds the process's
 *       threads had used by then (a figure far steadier than the wall clock).
 *       COMMAND finds the launch, in nanoseconds of CLOCK_MONOTONIC, in
 *       XWAIT_LAUNCH_NS.
 *   xwait click NAME X Y X2 Y2 RRGGBB [HOLD]
 *       clicks at window pixel (X, Y) and prints the milliseconds until (X2, Y2)
 *       shows RRGGBB. Press and release go in one go, timed from the press; with HOLD,
 *       the button is held HOLD milliseconds, as a hand holds it, and the time runs
 *       from the release, when a button acts.
 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int nameContains(Display* d, Window w, const char* name)
{
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* value = NULL;
    int found = 0;
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &value) == Success &&
        value) {
        found = strstr((const char*)value, name) != NULL;
        XFree(value);
    }
    char* plain = NULL;
    if (!found && XFetchName(d, w, &plain) && plain) {
        found = strstr(plain, name) != NULL;
        XFree(plain);
    }
    return found;
}

static Window findMapped(Display* d, const char* name)
{
    Window root, parent, *children = NULL, result = 0;
    unsigned int n = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n))
        return 0;
    for (unsigned int i = 0; i < n && !result; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable &&
            nameContains(d, children[i], name))
            result = children[i];
    }
    if (children)
        XFree(children);
    return result;
}

static int showsColour(Display* d, Window w, int x, int y, unsigned long rgb)
{
    XImage* image = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel == rgb;
}

static int ignoreErrors(Display* d, XErrorEvent* e)
{
    (void)d;
    (void)e;
    return 0;
}

static double mappedMs = -1;

/* Processor time of all threads of a process, from the scheduler's nanoseconds. */
static double cpuMs(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR* tasks = opendir(path);
    if (!tasks)
        return -1;
    double ns = 0;
    struct dirent* t;
    while ((t = readdir(tasks))) {
        if (t->d_name[0] == '.')
            continue;
        char stat[300];
        snprintf(stat, sizeof stat, "/proc/%d/task/%s/schedstat", (int)pid, t->d_name);
        FILE* f = fopen(stat, "r");
        unsigned long long onCpu = 0;
        if (f) {
            if (fscanf(f, "%llu", &onCpu) == 1)
                ns += (double)onCpu;
            fclose(f);
        }
    }
    closedir(tasks);
    return ns / 1e6;
}

static void timeoutAfter30s(double start)
{
    if (nowMs() - start > 30000) {
        fprintf(stderr, "xwait: timed out\n");
        exit(1);
    }
}

/* Until the window is mapped the X server says when something maps (the root's
 * SubstructureNotify, selected before the launch), so that no polling queues
 * requests ahead of the launched client's own. Then one XGetImage a millisecond
 * on that window alone. */
static double waitFor(Display* d, const char* name, int x, int y, unsigned long rgb, double start)
{
    Window w = findMapped(d, name);
    while (!w) {
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(d), &fds);
        struct timeval tenMs = {0, 10000};
        if (!XPending(d))
            select(ConnectionNumber(d) + 1, &fds, NULL, NULL, &tenMs);
        int mapped = 0;
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            mapped |= e.type == MapNotify || e.type == PropertyNotify;
        }
        if (mapped)
            w = findMapped(d, name);
        timeoutAfter30s(start);
    }
    if (mappedMs < 0)
        mappedMs = nowMs() - start;
    while (x >= 0 && !showsColour(d, w, x, y, rgb)) {
        timeoutAfter30s(start);
        usleep(1000);
    }
    return nowMs() - start;
}

int main(int argc, char** argv)
{
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "xwait: no display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    if (argc >= 8 && strcmp(argv[1], "launch") == 0 && strcmp(argv[6], "--") == 0) {
        XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
        XSync(d, False);
        const double start = nowMs();
        pid_t pid = fork();
        if (pid == 0) {
            /* Its own group, so that one kill ends it with its helpers; and its own
             * output, so that a reader of ours does not wait for it. */
            setpgid(0, 0);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            /* The launch on the clock that bench/phases.c reads. */
            char launchNs[32];
            snprintf(launchNs, sizeof launchNs, "%.0f", start * 1e6);
            setenv("XWAIT_LAUNCH_NS", launchNs, 1);
            execvp(argv[7], argv + 7);
            _exit(127);
        }
        double ms =
            waitFor(d, argv[2], atoi(argv[3]), atoi(argv[4]), strtoul(argv[5], NULL, 16), start);
        printf("%.1f %d %.1f %.1f\n", ms, (int)pid, mappedMs, cpuMs(pid));
        return 0;
    }
    if ((argc == 8 || argc == 9) && strcmp(argv[1], "click") == 0) {
        Window w = findMapped(d, argv[2]);
        if (!w) {
            fprintf(stderr, "xwait: no window\n");
            return 1;
        }
        int rootX, rootY;
        Window child;
        XTranslateCoordinates(d, w, DefaultRootWindow(d), atoi(argv[3]), atoi(argv[4]), &rootX,
                              &rootY, &child);
        XTestFakeMotionEvent(d, -1, rootX, rootY, CurrentTime);
        XSync(d, False);
        usleep(50000);
        double start = nowMs();
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        if (argc == 9) {
            XSync(d, False);
            usleep((useconds_t)(atof(argv[8]) * 1000));
            start = nowMs();
        }
        XTestFakeButtonEvent(d, 1, False, CurrentTime);
        XFlush(d);
        /* The window is known: each poll is one XGetImage, not a walk of the tree. */
        const int x = atoi(argv[5]), y = atoi(argv[6]);
        const unsigned long rgb = strtoul(argv[7], NULL, 16);
        while (!showsColour(d, w, x, y, rgb)) {
            if (nowMs() - start > 30000) {
                fprintf(stderr, "xwait: timed out\n");
                return 1;
            }
            usleep(200);
        }
        printf("%.2f\n", nowMs() - start);
        return 0;
    }
    fprintf(stderr, "usage: see the comment at the top of xwait.c\n");
    return 2;
}
