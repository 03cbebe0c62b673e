/*
 * Shows a modal message box and blocks until it is closed.
 */
#include "warningbox.h"

#include "keeptogether.h"
#include "utf8text.h"
#include "windowfont.h"

#include <QMessageBox>

void showMessageBox(QWidget& window, const QString& message, MessageKind kind)
{
    const QMessageBox::Icon icon =
        kind == MessageKind::Information ? QMessageBox::Information : QMessageBox::Warning;
    QMessageBox box(icon, window.windowTitle(), fromUtf8(keptTogether(message.toStdString())),
                    QMessageBox::Ok, &window);
    // Otherwise Qt guesses the format, and a message that looks like markup would lose its tags.
    box.setTextFormat(Qt::PlainText);
    box.setFont(inWindowFamily(box.font(), window.font()));
    box.exec();
}
