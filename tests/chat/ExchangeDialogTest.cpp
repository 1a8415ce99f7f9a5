// "Редактор", the exchange-file dialog: its design, how the main window opens
// it, "Хорошо" and "Отмена", and the change events.
#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "ChatWindowTest.h"
#include "platform/Cp1251.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/Timer.h"
#include "tests/support/qt/ActiveWindow.h"

namespace kolvar::testing {
namespace {

using ::testing::ElementsAre;

// The literals are UTF-8, and fromUtf8 turns them into the QString that the captions are compared
// with.
QString Utf(const char* utf8) { return QString::fromUtf8(utf8); }

class ExchangeDialog : public TChatWindowTest {
protected:
    // The first call of Form() creates the main window, so whatever a test changes in the folder
    // before that is what the creation handler meets.
    TForm2& Dialog() { return *Form().Form2; }

    // Opened from the main window's menu.
    TForm2& Opened() {
        Form().N38->Click();
        return Dialog();
    }

    // Being hidden is not enough: a dialog that closed without giving the main window and T1 back
    // would leave the program unusable.
    void ExpectClosed() {
        EXPECT_FALSE(Dialog().isVisible());
        EXPECT_TRUE(Form().isEnabled());
        EXPECT_TRUE(Form().T1->Enabled());
    }

    void ExpectOpen() {
        EXPECT_TRUE(Dialog().isVisible());
        EXPECT_FALSE(Form().isEnabled());
        EXPECT_FALSE(Form().T1->Enabled());
    }

    std::string StoredAdres() { return folder_.ReadLines("Config.ini").at(30); }

    // Config.ini as the tests start with it, the path on its line 31 and no line added.
    void ExpectConfigStoring(const std::string& path) {
        // Compares the whole file, so a line added, dropped or changed elsewhere fails as well as
        // a wrong path.
        std::vector<std::string> config = ConfigLines();
        config[30] = "Adres=" + path;
        EXPECT_EQ(folder_.ReadLines("Config.ini"), config);
    }
};

TEST_F(ExchangeDialog, IsCreatedHiddenAsDesigned) {
    TForm2& dialog = Dialog();
    EXPECT_EQ(dialog.objectName(), "Form2");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), Utf("Редактор"));
    EXPECT_EQ(dialog.size(), QSize(305, 185));
    // Equal limits mean that the user cannot resize the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    // The window has neither a close button nor a system menu. A close request can still reach it
    // by other ways, which a later test covers.
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));

    // Each place is relative to the parent named beside it: Edit1 at (8, 24) is measured from
    // GroupBox1, not from the dialog. A control moved to another parent needs new coordinates.
    const struct {
        QWidget* control;
        QWidget* parent;
        QRect place;
        QString text;
    } design[] = {
        {dialog.Bevel1, &dialog, {0, 1, 305, 184}, ""},
        {dialog.GroupBox1, &dialog, {8, 8, 289, 57}, dialog.GroupBox1->title()},
        {dialog.Edit1, dialog.GroupBox1, {8, 24, 273, 21}, dialog.Edit1->text()},
        {dialog.GroupBox2, &dialog, {8, 72, 289, 73}, dialog.GroupBox2->title()},
        {dialog.Label1, dialog.GroupBox2, {193, 37, 21, 13}, dialog.Label1->text()},
        {dialog.SpinEdit1, dialog.GroupBox2, {145, 34, 44, 22}, dialog.SpinEdit1->text()},
        {dialog.RB2, dialog.GroupBox2, {16, 37, 129, 17}, dialog.RB2->text()},
        {dialog.RB1, dialog.GroupBox2, {16, 16, 177, 17}, dialog.RB1->text()},
        {dialog.Button1, &dialog, {77, 152, 75, 25}, dialog.Button1->text()},
        {dialog.Button2, &dialog, {154, 152, 75, 25}, dialog.Button2->text()},
    };
    // Matched with the table above by index alone, and the loop runs over the table's length. A
    // control added there needs its text here at the same position.
    const QString texts[] = {"",
                             Utf("Путь файла для внешнего ввода-вывода:"),
                             "D:\\Txt.Dat",
                             Utf("Считывание фразы из файла:"),
                             Utf("сек."),
                             "1",
                             Utf("По таймеру  каждые:"),
                             Utf("По нажатию клавиши [ENTER]"),
                             Utf("Хорошо"),
                             Utf("Отмена")};
    for (std::size_t i = 0; i < std::size(design); ++i) {
        const std::string name = design[i].control->objectName().toStdString();
        EXPECT_EQ(design[i].control->parentWidget(), design[i].parent) << name;
        EXPECT_EQ(design[i].control->geometry(), design[i].place) << name;
        EXPECT_EQ(design[i].text, texts[i]) << name;
    }
    EXPECT_EQ(dialog.Edit1->MaxLength(), 0);
    EXPECT_EQ(dialog.SpinEdit1->MinValue(), 1);
    EXPECT_EQ(dialog.SpinEdit1->MaxValue(), 36000);
    // Goes with RB1 being the chosen mode: the interval can be edited only while sending by timer
    // is chosen, unless a test enables the field itself.
    EXPECT_FALSE(dialog.SpinEdit1->isEnabled());
    EXPECT_TRUE(dialog.RB1->Checked());
    EXPECT_FALSE(dialog.RB2->Checked());
    EXPECT_TRUE(Form().N13->Checked());  // the design values changed nothing
}

// Of the two radio buttons Tab stops at the chosen one alone, and it passes over the interval
// field while that is disabled. The walk starts at Edit1, so each expected order ends there.
TEST_F(ExchangeDialog, TabGoesThroughThePathTheIntervalWhileEnabledTheChosenModeAndTheButtons) {
    using Names = std::vector<std::string>;
    const struct {
        bool byTimer;
        bool intervalEnabled;
        Names order;
    } cases[] = {
        {false, false, {"RB1", "Button1", "Button2", "Edit1"}},  // as the dialog opens first
        {true, true, {"SpinEdit1", "RB2", "Button1", "Button2", "Edit1"}},
        {false, true, {"SpinEdit1", "RB1", "Button1", "Button2", "Edit1"}},
        {true, false, {"RB2", "Button1", "Button2", "Edit1"}},
    };
    TForm2& dialog = Opened();
    // Key focus needs an active window; without one QApplication::focusWidget() would be null and
    // the key clicks below would have no target.
    ASSERT_TRUE(testing::ShowActive(dialog));
    for (const auto& c : cases) {
        (c.byTimer ? dialog.RB2 : dialog.RB1)->SetChecked(true);
        // Must follow the choice of the mode, because choosing a radio button sets the field's
        // state itself. In the other order the cases that combine RB1 with an enabled field, or
        // RB2 with a disabled one, would be lost.
        dialog.SpinEdit1->setEnabled(c.intervalEnabled);
        dialog.Edit1->setFocus();
        // One round of Tab ends on Edit1, where it began, so the walk backwards starts from the
        // same place without setting the focus again.
        for (Qt::KeyboardModifiers direction : {Qt::NoModifier, Qt::ShiftModifier}) {
            Names order;
            for (std::size_t press = 0; press < c.order.size(); ++press) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, direction);
                order.push_back(QApplication::focusWidget()->objectName().toStdString());
            }
            Names expected = c.order;
            // Edit1 closes the round in both directions, so the last entry stays where it is:
            // SpinEdit1, RB2, Button1, Button2, Edit1 becomes Button2, Button1, RB2, SpinEdit1,
            // Edit1.
            if (direction == Qt::ShiftModifier) std::reverse(expected.begin(), expected.end() - 1);
            EXPECT_EQ(order, expected) << c.byTimer << c.intervalEnabled;
        }
    }
}

TEST_F(ExchangeDialog, TheArrowKeysChooseTheModeAndTabFollowsTheChoice) {
    TForm2& dialog = Opened();
    ASSERT_TRUE(testing::ShowActive(dialog));
    dialog.Edit1->setFocus();
    // The interval field lies between the path and the radio buttons but is disabled while RB1 is
    // chosen, so Tab goes straight to RB1.
    QTest::keyClick(dialog.Edit1, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), dialog.RB1);
    QTest::keyClick(dialog.RB1, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), dialog.RB2);
    EXPECT_TRUE(dialog.RB2->Checked());
    EXPECT_TRUE(dialog.SpinEdit1->isEnabled());
    // Now that RB2 is chosen and the field enabled, the way back stops at the field first.
    QTest::keyClick(dialog.RB2, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.SpinEdit1);
    // Brings the focus back to RB2, from where the Up key is to work.
    QTest::keyClick(dialog.SpinEdit1, Qt::Key_Tab);
    QTest::keyClick(dialog.RB2, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), dialog.RB1);
    EXPECT_TRUE(dialog.RB1->Checked());
    EXPECT_FALSE(dialog.SpinEdit1->isEnabled());
}

// RB1 is chosen when the dialog is created, so the first click has to go to RB2 to change
// anything.
TEST_F(ExchangeDialog, TheRadioButtonsEnableTheIntervalField) {
    TForm2& dialog = Opened();
    QTest::mouseClick(dialog.RB2, Qt::LeftButton);
    EXPECT_TRUE(dialog.SpinEdit1->isEnabled());
    QTest::mouseClick(dialog.RB1, Qt::LeftButton);
    EXPECT_FALSE(dialog.SpinEdit1->isEnabled());
}

TEST_F(ExchangeDialog, OpeningPutsTheStoredPathAndOneSecondIntoTheFieldsAndTakesTheMainWindow) {
    std::vector<std::string> config = ConfigLines();
    config[30] = "Adres=Stored.Dat";
    // Written before the first call of Form(), so the copy that the main window loads at its
    // creation already holds "Stored.Dat".
    WriteConfig(config);
    // Values that differ from what opening sets: the 7 must give way to 1, the choice of RB2 must
    // survive, and the mark on N13 must go because the fields change.
    Dialog().SpinEdit1->SetValue(7);
    Dialog().RB2->SetChecked(true);
    Form().N13->SetChecked(true);

    TForm2& dialog = Opened();
    EXPECT_EQ(dialog.Edit1->Text(), "Stored.Dat");
    EXPECT_EQ(dialog.SpinEdit1->Text(), "1");
    EXPECT_TRUE(dialog.RB2->Checked());  // the radio choice as it was
    EXPECT_FALSE(Form().N13->Checked());
    ExpectOpen();

    // Both fields as they will be set: the mark stays.
    dialog.Button2->Click();
    Form().N13->SetChecked(true);
    // The fields already hold "Stored.Dat" and 1, so setting them changes nothing, no change event
    // comes, and the mark is kept.
    Opened();
    EXPECT_TRUE(Form().N13->Checked());
}

TEST_F(ExchangeDialog, TypingInEitherFieldClearsTheDefaultsMark) {
    TForm2& dialog = Opened();
    ASSERT_TRUE(testing::ShowActive(dialog));
    for (QWidget* field : {static_cast<QWidget*>(dialog.Edit1), static_cast<QWidget*>(dialog.SpinEdit1)}) {
        // Set again for each field, since typing into the first has already cleared it.
        Form().N13->SetChecked(true);
        // The interval field is disabled while RB1 is chosen and could not take the focus.
        field->setEnabled(true);
        field->setFocus();
        // Puts the cursor behind the text, so the 5 is appended: the interval goes from 1 to 15,
        // which is still within its range.
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, "5");
        EXPECT_FALSE(Form().N13->Checked()) << field->objectName().toStdString();
    }
}

// The command is the one whose mark the fields' change events clear. The first click changes both
// fields and so loses its own mark; the second finds them at these values already and keeps it.
TEST_F(ExchangeDialog, TheDefaultsCommandPutsTheDesignPathAndAThousandIntoTheFields) {
    TForm2& dialog = Dialog();
    dialog.Edit1->SetText("Edited.Dat");
    Form().N13->Click();
    EXPECT_EQ(dialog.Edit1->Text(), "D:\\Txt.Dat");
    EXPECT_EQ(dialog.SpinEdit1->Text(), "1000");
    EXPECT_FALSE(Form().N13->Checked());  // the fields changed
    Form().N13->Click();
    EXPECT_TRUE(Form().N13->Checked());  // now they held these
}

TEST_F(ExchangeDialog, OpeningFailsOnAConfigIniShorterThanItsAdresLine) {
    std::vector<std::string> config = ConfigLines();
    // Leaves indexes 0 to 29, so the path at index 30 is the first one missing.
    config.resize(30);
    WriteConfig(config);
    Form().N38->Click();
    EXPECT_THAT(errors_->Shown(), ElementsAre("List index out of bounds (30)"));
    // Opening reads the path before it shows the dialog or disables the main window, so a failure
    // leaves the main window usable.
    ExpectClosed();
}

// The field holds seconds before "Хорошо" and milliseconds after it, held to the field's maximum:
// 5 becomes 5000, while 40 would be 40000 and ends as 36000. The send interval takes the value
// after that limit.
TEST_F(ExchangeDialog, OkStoresThePathAndTurnsTheSecondsIntoMilliseconds) {
    const struct {
        const char* path;
        int seconds;
        bool byTimer;
        const char* shownAfter;
        int sendInterval;
    } cases[] = {
        {"Shared.Dat", 5, true, "5000", 5000},
        {"D:\\Txt.Dat", 40, true, "36000", 36000},
        {"/tmp/exchange.txt", 3, false, "3000", 3000},  // RB1 chosen: still multiplied
    };
    for (const auto& c : cases) {
        // "Хорошо" closes the dialog, so each case opens it anew, which also puts 1 back into the
        // field that still shows the last milliseconds.
        TForm2& dialog = Opened();
        dialog.Edit1->SetText(c.path);
        (c.byTimer ? dialog.RB2 : dialog.RB1)->SetChecked(true);
        dialog.SpinEdit1->SetValue(c.seconds);
        dialog.Button1->Click();
        EXPECT_EQ(StoredAdres(), std::string("Adres=") + c.path);
        // The loaded copy has to follow the file, since opening the dialog takes its path from
        // that copy. ValueAtLine counts lines from 1.
        EXPECT_EQ(Form().ConfigFile.ValueAtLine(31), c.path);
        EXPECT_EQ(dialog.SpinEdit1->Text(), c.shownAfter) << c.seconds;
        EXPECT_EQ(dialog.SendInterval(), c.sendInterval);
        ExpectClosed();
    }
    // Three paths were stored and the file has as many lines as before: the line is replaced, not
    // appended.
    EXPECT_EQ(folder_.ReadLines("Config.ini").size(), 31u);
}

TEST_F(ExchangeDialog, OkNeverCostsConfigIniAnything) {
    // What the configuration program saved meanwhile survives.
    TForm1& form = Form();
    std::vector<std::string> config = ConfigLines();
    config[6] = "Colour main background=0";
    WriteConfig(config);
    TForm2& dialog = Opened();
    dialog.Edit1->SetText("");  // an empty path keeps its line
    dialog.Button1->Click();
    config[30] = "Adres=";
    EXPECT_EQ(folder_.ReadLines("Config.ini"), config);
    EXPECT_EQ(form.ConfigFile.ValueAtLine(7), "255");  // the loaded copy is not reloaded
    EXPECT_EQ(form.ConfigFile.ValueAtLine(31), "");
}

TEST_F(ExchangeDialog, OkFromACopyThatWasNeverLoadedKeepsTheFilesOtherLines) {
    RemoveFile("Base/Words.Dat");  // the creation handler stops before Config.ini
    // Creates the main window too. Its creation fails on the word file, so the copy of Config.ini
    // stays empty, yet the dialog opens with an empty path and without a message of its own.
    TForm2& dialog = Opened();
    EXPECT_EQ(errors_->Shown(), std::vector<std::string>{"Cannot open file \"Base\\Words.dat\""});
    EXPECT_EQ(dialog.Edit1->Text(), "");
    dialog.Edit1->SetText("Shared.Dat");
    dialog.Button1->Click();
    std::vector<std::string> config = ConfigLines();
    config[30] = "Adres=Shared.Dat";
    // The empty copy must not replace the file: its other lines are kept and the path alone
    // changes.
    EXPECT_EQ(folder_.ReadLines("Config.ini"), config);
    ExpectClosed();
}

TEST_F(ExchangeDialog, OkWithAConfigIniThatCannotBeReadOverwritesNothingAndStaysOpen) {
    RemoveFile("Config.ini");
    // A directory of that name exists but cannot be opened as a file. This differs from a missing
    // file, in whose place "Хорошо" writes the loaded copy.
    std::filesystem::create_directory(folder_.Path() / "Config.ini");
    TForm2& dialog = Opened();
    errors_->CloseMessage();  // the creation handler's
    dialog.SpinEdit1->SetValue(5);
    dialog.Button1->Click();
    EXPECT_THAT(errors_->Shown().back(), "Cannot open file \"Config.ini\"");
    EXPECT_TRUE(std::filesystem::is_directory(folder_.Path() / "Config.ini"));
    // The seconds are multiplied only after the path has been stored. Were it done before, the
    // field would show 5000 here, and a second "Хорошо" would multiply again.
    EXPECT_EQ(dialog.SpinEdit1->Text(), "5");
    ExpectOpen();
    // Cancelling needs nothing from Config.ini, so it is still a way out after the failure.
    dialog.Button2->Click();
    ExpectClosed();
}

TEST_F(ExchangeDialog, APastedMultiLinePathIsStoredOnItsOneLine) {
    TForm2& dialog = Opened();
    // With the whole text selected the paste replaces the old path and does not add to it.
    dialog.Edit1->selectAll();
    QApplication::clipboard()->setText("a/line1\nline2\rline3.txt");
    dialog.Edit1->paste();
    // Each line break becomes a blank. Stored as it was, the path would run over three lines of
    // Config.ini, and the settings are found by their line numbers.
    EXPECT_EQ(dialog.Edit1->Text(), "a/line1 line2 line3.txt");
    dialog.Button1->Click();
    ExpectConfigStoring("a/line1 line2 line3.txt");
}

TEST_F(ExchangeDialog, OkAfterConfigIniWasDeletedWritesTheWholeCopy) {
    TForm2& dialog = Opened();
    RemoveFile("Config.ini");
    dialog.Edit1->SetText("Shared.Dat");
    dialog.Button1->Click();
    ExpectConfigStoring("Shared.Dat");
}

// Cancelling undoes no typing: the exchange path is what the field holds, so "Edited.Dat" is in
// force until the dialog is opened again and the stored path replaces it.
TEST_F(ExchangeDialog, CancelLeavesThePathInForceButStoresNothing) {
    TForm2& dialog = Opened();
    const std::string before = folder_.ReadBytes("Config.ini");
    dialog.Edit1->SetText("Edited.Dat");
    dialog.SpinEdit1->SetValue(5);
    dialog.Button2->Click();
    ExpectClosed();
    EXPECT_EQ(Form().ExchangePath(), "Edited.Dat");
    EXPECT_EQ(dialog.SpinEdit1->Text(), "5");  // unconverted
    // The interval from before: only "Хорошо" takes over the field, so the 5 typed here has no
    // effect on sending.
    EXPECT_EQ(dialog.SendInterval(), 1000);
    EXPECT_EQ(folder_.ReadBytes("Config.ini"), before);
    Opened();
    EXPECT_EQ(dialog.Edit1->Text(), "D:\\Txt.Dat");
}

TEST_F(ExchangeDialog, ACloseRequestActsAsCancelAndEnterAndEscPressNothing) {
    TForm2& dialog = Opened();
    ASSERT_TRUE(testing::ShowActive(dialog));
    dialog.SpinEdit1->SetValue(5);
    // Tried from a text field and from a radio button, so that neither kind of control passes the
    // keys on to a button of the dialog.
    for (QWidget* focus : {static_cast<QWidget*>(dialog.Edit1), static_cast<QWidget*>(dialog.RB1)}) {
        focus->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QTest::keyClick(focus, key);
    }
    ExpectOpen();
    EXPECT_EQ(dialog.SpinEdit1->Text(), "5");

    // The close event is refused, hence the false, but its handler does what "Отмена" does, so the
    // dialog is hidden all the same.
    EXPECT_FALSE(dialog.close());
    ExpectClosed();
    // "Хорошо" would have turned this into 5000, so the request was not taken as a confirmation.
    EXPECT_EQ(dialog.SpinEdit1->Text(), "5");
}

}  // namespace
}  // namespace kolvar::testing
