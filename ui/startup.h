#pragma once

#include <thread>

// Start-up work that can run beside Qt's own, each on a thread of its own; a
// std::jthread joins when it goes out of scope, and may be joined earlier.

// Without any session bus, libdbus would spawn dbus-launch, and with it a bus just
// for this window, to ask whether a screen reader listens: none can without a bus.
void keepFromSpawningASessionBus();

// Reading the system's font configuration: a fifth of the start-up, none of it Qt's,
// so it can run while Qt connects to the display. Start before QApplication.
std::jthread startReadingFontConfiguration();

// The session bus connection Qt's accessibility bridge waits for. Start after
// QApplication, join before the window is filled in.
std::jthread startConnectingSessionBus();
