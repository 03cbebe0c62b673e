#pragma once

#include "messagekind.h"

#include <QString>

class QWidget;

// A message box over the window, with its title, in its Japanese family, its text laid
// out by keptTogether, its icon the warning's or, where nothing is at fault, the
// information's; returns when the user has read it.
void showMessageBox(QWidget& window, const QString& message, MessageKind kind);
