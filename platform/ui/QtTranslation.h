#pragma once
// Qt's own texts in Russian, as every text of both programs is, whatever the
// user's locale: the colour dialog, the buttons of dialogs and message boxes,
// the edit menu of a text field.
#include <QLibraryInfo>
#include <QString>

class QTranslator;

namespace kolvar {

// Loads Qt's Russian translation, qtbase_ru, from `folder` into the
// application. Where it cannot be loaded, Qt's texts stay English and one
// line on standard error says so. Returns the translator, owned by the
// application, or nullptr.
QTranslator* InstallQtRussian(const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace kolvar
