#pragma once

class QString;
class QWidget;

// Tells a screen reader the text once, politely, after what it is reading now, as said
// by the widget. Qt 6.8 and later have an announcement for it. An older Qt has none, and
// a screen reader speaks a changed description only for the widget with the focus: the
// text then becomes the widget's description, which a screen reader speaks while the
// widget has the focus, as the button just pressed has. An empty text says nothing, and
// takes back a description an older Qt was given.
void announcePolitely(QWidget& widget, const QString& text);
