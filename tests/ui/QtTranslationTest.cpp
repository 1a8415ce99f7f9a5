// Qt's own texts as the user meets them: the colour dialog's, the buttons of
// a dialog and the edit menu of an input line.
#include <gmock/gmock.h>

#include <QAction>
#include <QColorDialog>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>
#include <memory>

#include "platform/ui/QtTranslation.h"
#include "tests/support/TempFolder.h"

namespace kolvar {
namespace {

using ::testing::Contains;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

struct TQtText {
    const char* english;
    const char* russian;
};

// The ampersands count in the comparison, because the texts are read with their mnemonics. The
// first rows come from the colour dialog, the last ones from the edit menu.
const TQtText kQtTexts[] = {
    {"&Basic colors", "&Основные цвета"},
    {"&Pick Screen Color", "&Взять цвет с экрана"},
    {"&Add to Custom Colors", "&Добавить к пользовательским цветам"},
    {"Cancel", "Отмена"},
    {"&Undo", "&Отменить действие"},
    {"&Copy", "&Копировать"},
    {"Select All", "Выделить всё"},
};

// What the colour dialog's labels and buttons and a line's edit menu read.
std::vector<std::string> ShownQtTexts() {
    // The widgets are made anew on each call, so they take their texts from the translator
    // installed at that moment.
    std::vector<std::string> texts;
    QColorDialog dialog;
    // A native dialog would have no Qt labels and buttons to search.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.show();
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) texts.push_back(button->text().toStdString());
    QLineEdit line;
    // The caller owns this menu. Being declared after the line edit, it is destroyed before it.
    const std::unique_ptr<QMenu> menu(line.createStandardContextMenu());
    // Cuts off the shortcut that follows a tab: "&Undo\tCtrl+Z" becomes "&Undo".
    for (const QAction* action : menu->actions()) texts.push_back(action->text().section('\t', 0, 0).toStdString());
    return texts;
}

class QtTranslation : public ::testing::Test {
protected:
    // Runs even after a failed ASSERT, so the translation does not leak into the next test. The
    // fixture owns the translator; null means none was installed.
    void TearDown() override {
        if (!translator_) return;
        QCoreApplication::removeTranslator(translator_);
        delete translator_;
    }

    QTranslator* translator_ = nullptr;
};

TEST_F(QtTranslation, QtsOwnTextsAreRussian) {
    CaptureStderr();
    translator_ = InstallQtRussian();
    // Standard error is captured around the installation alone, so output from the dialog later
    // cannot disturb this check.
    EXPECT_EQ(GetCapturedStderr(), "");
    ASSERT_NE(translator_, nullptr);
    const std::vector<std::string> shown = ShownQtTexts();
    for (const TQtText& text : kQtTexts) EXPECT_THAT(shown, Contains(text.russian));
}

TEST_F(QtTranslation, WithoutTheTranslationTheyStayEnglishAndStandardErrorSaysSoOnce) {
    const testing::TTempFolder empty;
    const QString folder = QString::fromStdString(empty.Path().string());
    CaptureStderr();
    translator_ = InstallQtRussian(folder);
    // Compares the whole output, so a second message would fail the test as well as a missing one.
    EXPECT_EQ(GetCapturedStderr(), QCoreApplication::applicationName().toStdString() +
                                       ": Qt's own texts stay English: cannot load qtbase_ru.qm from " +
                                       folder.toStdString() + "\n");
    EXPECT_EQ(translator_, nullptr);
    const std::vector<std::string> shown = ShownQtTexts();
    for (const TQtText& text : kQtTexts) EXPECT_THAT(shown, Contains(text.english));
}

}  // namespace
}  // namespace kolvar
