/*
 * Loads and installs one translation file, or drops the translator and reports the failure on
 * standard error.
 */
#include "platform/ui/QtTranslation.h"

#include <QCoreApplication>
#include <QTranslator>
#include <iostream>

namespace kolvar {

QTranslator* InstallQtRussian(const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Installing is tried only after a successful load; a failure of either leads to the same
    // delete and message.
    if (translator->load("qtbase_ru", folder) && QCoreApplication::installTranslator(translator)) return translator;
    delete translator;
    std::cerr << QCoreApplication::applicationName().toStdString()
              << ": Qt's own texts stay English: cannot load qtbase_ru.qm from " << folder.toStdString() << std::endl;
    return nullptr;
}

}  // namespace kolvar
