#include "warningbox.h"

#include "keeptogether.h"
#include "utf8text.h"
#include "windowfont.h"

#include <QMessageBox>

void showWarning(QWidget& window, const QString& message)
{
    QMessageBox box(QMessageBox::Warning, window.windowTitle(),
                    fromUtf8(keptTogether(message.toStdString())), QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    box.setFont(inWindowFamily(box.font(), window.font()));
    box.exec();
}
