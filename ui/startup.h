#pragma once

#include <thread>

// Without any session bus, libdbus would spawn dbus-launch, and with it a bus just
// for this window, to ask whether a screen reader listens: none can without a bus.
void keepFromSpawningASessionBus();

// fontconfig parses its configuration, some hundred XML files, on its first use: the
// window's first font, after the X connection and Qt's platform plugin have loaded.
// Started before QApplication, the parsing overlaps with those instead. Join it
// before the first font: a use that finds no configuration yet parses a second one.
std::jthread startLoadingFontConfiguration();

// Names the application after its installed desktop entry, thermistor-chart.desktop,
// so that the desktop matches the window with the entry and its icon; on Wayland the
// name is the window's app id.
void identifyToTheDesktop();
