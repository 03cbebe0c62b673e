#pragma once

#include <QString>

// A tooltip as Qt shows a long one best: rich text, which Qt's tooltip wraps at a width
// of its own, where plain text runs on in lines as long as they come, past the screen's
// edge. Its lines break only between the items of its lists (brokenOnlyBetweenItems),
// each line of the text a line.
QString wrappingToolTip(const QString& text);
