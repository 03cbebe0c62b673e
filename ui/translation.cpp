/*
 * Loads Qt's Japanese catalogue from the library's translations directory and installs it.
 */
#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installJapaneseQtTranslation(QCoreApplication& app)
{
    // installTranslator takes no ownership; the application as parent keeps the translator alive.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
