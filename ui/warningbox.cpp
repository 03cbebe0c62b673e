#include "warningbox.h"

#include "windowfont.h"

#include <QMessageBox>

void showWarning(QWidget& window, const QString& message)
{
    QMessageBox box(QMessageBox::Warning, window.windowTitle(), message, QMessageBox::Ok, &window);
    box.setFont(inWindowFamily(box.font(), window.font()));
    box.exec();
}
