#pragma once

// Without any session bus, libdbus would spawn dbus-launch, and with it a bus just
// for this window, to ask whether a screen reader listens: none can without a bus.
void keepFromSpawningASessionBus();
