#include "form1.h"
#include "translation.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installJapaneseQtTranslation(app);
    // Lets the desktop match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("thermistor-chart"));
    Form1 form;
    form.Load();
    form.show();
    return QApplication::exec();
}
