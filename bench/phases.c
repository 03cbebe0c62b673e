/* Timestamps the phases of the tool's start-up, for bench/phases. Preloaded with
 * LD_PRELOAD, it stands in for the few functions that the executable itself calls
 * through the dynamic linker, notes the time, and calls the real one. Qt's calls among
 * its own libraries are bound inside them and never come here.
 *
 * Times are milliseconds since the launch, which xwait passes in XWAIT_LAUNCH_NS; one
 * "phase milliseconds" line each goes to the file named by PHASES_LOG.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static FILE* logFile;
static long long launchNs;

static void note(const char* phase)
{
    if (!logFile)
        return;
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    fprintf(logFile, "%s %.2f\n", phase, (t.tv_sec * 1000000000LL + t.tv_nsec - launchNs) / 1e6);
    fflush(logFile);
}

static void* real(const char* name)
{
    void* f = dlsym(RTLD_NEXT, name);
    if (!f) {
        fprintf(stderr, "phases: no %s\n", name);
        abort();
    }
    return f;
}

typedef int (*MainFunction)(int, char**, char**);
int __libc_start_main(MainFunction main, int argc, char** argv, void (*init)(void),
                      void (*fini)(void), void (*rtldFini)(void), void* stackEnd)
{
    const char* log = getenv("PHASES_LOG");
    const char* launch = getenv("XWAIT_LAUNCH_NS");
    if (log && launch) {
        logFile = fopen(log, "a");
        launchNs = atoll(launch);
    }
    note("loaded");
    int (*f)(MainFunction, int, char**, void (*)(void), void (*)(void), void (*)(void), void*) =
        real("__libc_start_main");
    return f(main, argc, argv, init, fini, rtldFini, stackEnd);
}

int FcInit(void)
{
    int (*f)(void) = real("FcInit");
    note("fontConfigurationStart");
    const int result = f();
    note("fontConfigurationEnd");
    return result;
}

/* QApplication::QApplication(int&, char**, int) */
void _ZN12QApplicationC1ERiPPci(void* self, int* argc, char** argv, int flags)
{
    void (*f)(void*, int*, char**, int) = real("_ZN12QApplicationC1ERiPPci");
    note("applicationStart");
    f(self, argc, argv, flags);
    note("applicationEnd");
}

/* QStyleFactory::create(const QString&) */
void* _ZN13QStyleFactory6createERK7QString(const void* key)
{
    void* (*f)(const void*) = real("_ZN13QStyleFactory6createERK7QString");
    void* style = f(key);
    note("styleCreated");
    return style;
}

/* QWidget::setFont(const QFont&): the window's first is the fitted font. */
void _ZN7QWidget7setFontERK5QFont(void* self, const void* font)
{
    static int seen;
    void (*f)(void*, const void*) = real("_ZN7QWidget7setFontERK5QFont");
    if (!seen++)
        note("fontFitted");
    f(self, font);
}

/* QLineEdit::setText(const QString&): the first is Load's. */
void _ZN9QLineEdit7setTextERK7QString(void* self, const void* text)
{
    static int seen;
    void (*f)(void*, const void*) = real("_ZN9QLineEdit7setTextERK7QString");
    if (!seen++)
        note("loadStart");
    f(self, text);
}

/* QWidget::show() */
void _ZN7QWidget4showEv(void* self)
{
    void (*f)(void*) = real("_ZN7QWidget4showEv");
    note("showStart");
    f(self);
    note("showEnd");
}

/* QPainter::drawImage(const QPointF&, const QImage&): the window's first paint. */
void _ZN8QPainter9drawImageERK7QPointFRK6QImage(void* self, const void* point, const void* image)
{
    static int seen;
    void (*f)(void*, const void*, const void*) = real("_ZN8QPainter9drawImageERK7QPointFRK6QImage");
    if (!seen++)
        note("firstPaint");
    f(self, point, image);
}
