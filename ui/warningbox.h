#pragma once

#include <QString>

class QWidget;

// A warning over the window, with its title, in its Japanese family, its text laid
// out by keptTogether; returns when the user has read it.
void showWarning(QWidget& window, const QString& message);
