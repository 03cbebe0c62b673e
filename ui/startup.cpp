#include "startup.h"

#include <QByteArray>
#include <QFileInfo>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

void keepFromSpawningASessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // libdbus finds the usual systemd user bus there by itself.
    if (!runtime.isEmpty() && QFileInfo(QString::fromLocal8Bit(runtime + "/bus")).exists())
        return;
    // An address of no known transport fails at once, where an empty one autolaunches.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

std::jthread startLoadingFontConfiguration()
{
    // The same call that Qt's font database makes first; it keeps the result as the
    // process's current configuration, FONTCONFIG_FILE and the user's files included.
    return std::jthread([] { FcInit(); });
}

void identifyToTheDesktop()
{
    QGuiApplication::setDesktopFileName(QStringLiteral("thermistor-chart"));
}
