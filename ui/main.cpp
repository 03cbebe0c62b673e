#include "form1.h"
#include "startup.h"
#include "translation.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    keepFromSpawningASessionBus();
    std::jthread fontConfiguration = startLoadingFontConfiguration();
    // The window fixes its own colours, font and style, and has no file dialogs: the
    // desktop's settings change nothing in it, and GNOME's gtk3 theme costs as much
    // time to load as the rest of the start-up.
    QGuiApplication::setDesktopSettingsAware(false);
    QApplication app(argc, argv);
    fontConfiguration.join();
    installJapaneseQtTranslation(app);
    identifyToTheDesktop();
    Form1 form;
    form.Load();
    form.show();
    return QApplication::exec();
}
