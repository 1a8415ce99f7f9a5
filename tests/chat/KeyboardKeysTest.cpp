// The virtual keyboard's keys: every sign and letter appends its cp1251
// character to the main window's input line, at the end, in one change;
// Bcksp removes the last one; the keys are flat, have no hints and leave the
// focus in the input line.
#include <gmock/gmock.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "ChatWindowTest.h"
#include "platform/Cp1251.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/WidgetText.h"
#include "tests/support/qt/ActiveWindow.h"

namespace kolvar::testing {
namespace {

using ::testing::ElementsAre;

// Clicks the keys of the virtual keyboard and compares the main window's input line with the
// expected cp1251 bytes. The letter tests rest on one shared order: LetterKeys(), Capitals() and
// Smalls() run through the alphabet in step, so index i means the same letter in each. The signs
// have a table of their own with code and position. Keys are found by object name, and captions
// are turned into cp1251 so that one letter is one byte.
class KeyboardKeys : public TChatWindowTest {
protected:
    TSpeedButton& Key(const std::string& name) {
        auto* key = Keyboard().findChild<TSpeedButton*>(QString::fromStdString(name));
        EXPECT_NE(key, nullptr) << name;
        return *key;
    }

    std::string Caption(const std::string& name) { return ToCp1251(Key(name).text()); }

    // "parent left,top width x height" of a key.
    std::string Place(const std::string& name) {
        // Coordinates are relative to the parent, so the first letter key reads "GroupBox2 8,16
        // 17x17". A key moved to another box fails even if it looks the same on screen.
        const TSpeedButton& key = Key(name);
        const QRect r = key.geometry();
        return key.parent()->objectName().toStdString() + " " + std::to_string(r.left()) + "," +
               std::to_string(r.top()) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
    }
};

// The letter keys SB29 ... SB61 in the order of the alphabet, "Ё" after "Е".
std::vector<std::string> LetterKeys() {
    std::vector<std::string> names;
    // Both ends are included, which gives 33 names, one for each letter.
    for (int number = 29; number <= 61; ++number) names.push_back("SB" + std::to_string(number));
    return names;
}

// cp1251: "А" ... "Я" are 192 ... 223 and "Ё" is 168; each small letter 32 above,
// "ё" 184.
std::string Capitals() {
    std::string capitals;
    for (int code = 192; code <= 223; ++code) {
        capitals += static_cast<char>(code);
        // 197 is "Е", the sixth letter, so "Ё" lands at index 6 and the letters after it move up
        // by one. The 32 codes of the loop plus this one make 33.
        if (code == 197) capitals += static_cast<char>(168);
    }
    return capitals;
}

std::string Smalls() {
    std::string smalls;
    // "Ё" needs its own branch because its small letter is 16 above, not 32; 168 + 32 would give
    // 200, the capital "И". The cast to unsigned char keeps the sum in range where char is signed:
    // "А" counts as 192, not -64, and gives 224.
    for (const char capital : Capitals())
        smalls += static_cast<char>(capital == static_cast<char>(168) ? 184 : static_cast<unsigned char>(capital) + 32);
    return smalls;
}

TEST_F(KeyboardKeys, LettersAppendTheSmallLetterWithCapsLockOffAndTheCapitalWithItOn) {
    const std::vector<std::string> keys = LetterKeys();
    // The caption loop below indexes this string by key number, so a shorter one must stop the
    // test here.
    ASSERT_EQ(Capitals().size(), 33u);
    // The order matters: Caps Lock starts off, and the single click in the second round turns it
    // on.
    for (const bool capsLock : {false, true}) {
        if (capsLock) Keyboard().SB63->Click();
        Form().Input->SetText("");
        for (const std::string& key : keys) Key(key).Click();
        EXPECT_EQ(Form().Input->Text(), capsLock ? Capitals() : Smalls());
        // The captions show capitals in both states; only the letter that is typed changes.
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(Caption(keys[i]), std::string(1, Capitals()[i])) << keys[i] << " caps " << capsLock;
    }
    EXPECT_EQ(Smalls().substr(6, 1), "\xB8");    // "ё"
    EXPECT_EQ(Capitals().substr(6, 1), "\xA8");  // "Ё"
}

TEST_F(KeyboardKeys, LettersStandInTwoRowsOfTheLetterBox) {
    const std::vector<std::string> keys = LetterKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Keys 0 to 16 fill the upper row and the other 16 the lower one.
        const bool top = i < 17;
        // Each key is 17 wide, so neighbours touch. Index 16 stands at 8 + 17 * 16 = 280; index 17
        // begins the lower row at 16, set in by 8. The rows touch as well, since 16 + 17 = 33.
        const int left = top ? 8 + 17 * static_cast<int>(i) : 16 + 17 * static_cast<int>(i - 17);
        EXPECT_EQ(Place(keys[i]), "GroupBox2 " + std::to_string(left) + (top ? ",16" : ",33") + " 17x17");
    }
}

// The position is relative to the sign box. The code is what the key appends, and it also gives
// the expected caption.
struct TSignKey {
    const char* name;
    int code;
    int left;
    int top;
};

// 15 keys in the upper row and 11 in the lower, each 16 to the right of the one before. The names
// follow no pattern, "Sd8" included, and must match the object names exactly because the keys are
// looked up by them.
constexpr TSignKey kSigns[] = {
    {"SB4", 35, 33, 16},    {"SB5", 36, 49, 16},    {"SB6", 37, 65, 16},   {"SB7", 38, 81, 16},
    {"Sd8", 42, 97, 16},    {"SB13", 43, 113, 16},  {"SB14", 61, 129, 16}, {"SB15", 92, 145, 16},
    {"SB17", 47, 161, 16},  {"SB18", 91, 177, 16},  {"SB19", 93, 193, 16}, {"SB20", 123, 209, 16},
    {"SB21", 125, 225, 16}, {"SB64", 126, 241, 16}, {"SB65", 96, 257, 16}, {"SB28", 44, 65, 33},
    {"SB27", 46, 81, 33},   {"SB2", 33, 97, 33},    {"SB22", 63, 113, 33}, {"SB9", 40, 129, 33},
    {"SB10", 41, 145, 33},  {"SB11", 45, 161, 33},  {"SB12", 58, 177, 33}, {"SB24", 34, 193, 33},
    {"SB25", 60, 209, 33},  {"SB26", 62, 225, 33},
};

TEST_F(KeyboardKeys, SignsAppendTheirCharacterWhateverCapsLockAndStandInTheSignBox) {
    for (const bool capsLock : {false, true}) {
        if (capsLock) Keyboard().SB63->Click();
        Form().Input->SetText("");
        // Grows with each key in both rounds, so the line must hold the same 26 characters with
        // Caps Lock off and on.
        std::string expected;
        for (const TSignKey& sign : kSigns) {
            Key(sign.name).Click();
            expected += static_cast<char>(sign.code);
            const std::string character(1, static_cast<char>(sign.code));
            // Qt takes a single "&" in a button's text as the mark of an accelerator, so this
            // caption has to be doubled to be drawn.
            EXPECT_EQ(Caption(sign.name), character == "&" ? "&&" : character);
            EXPECT_EQ(Place(sign.name),
                      "GroupBox1 " + std::to_string(sign.left) + "," + std::to_string(sign.top) + " 16x17");
        }
        EXPECT_EQ(Form().Input->Text(), expected);
    }
    // The space bar is tested apart from the table because its caption is a word and not the
    // character it appends.
    Form().Input->SetText("");
    Key("SB23").Click();
    EXPECT_EQ(Form().Input->Text(), " ");
    EXPECT_EQ(Cp1251ToUtf8(Caption("SB23")), "Пробел");
}

// Columns of `image` that hold a pixel darker than mid grey: the caption's ink.
int InkWidth(const QImage& image) {
    // Starting values that no pixel has found yet: with no ink, last stays below first and the
    // result is 0.
    int first = image.width(), last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 96) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    // Counts from the first to the last inked column, gaps included: ink in columns 5 and 9 gives
    // 5.
    return last < first ? 0 : last - first + 1;
}

TEST_F(KeyboardKeys, TheAmpersandKeyShowsOneAmpersandAndMarksNoAccelerator) {
    TSpeedButton& ampersand = Key("SB7");
    EXPECT_EQ(ampersand.text(), "&&");
    EXPECT_TRUE(ampersand.shortcut().isEmpty());
    // A reference button that draws two ampersands in the same font, at twice the size so that
    // both fit.
    TSpeedButton twoAmpersands;
    twoAmpersands.setFont(ampersand.font());
    twoAmpersands.resize(ampersand.size() * 2);
    twoAmpersands.setText("&&&&");
    const int one = InkWidth(ampersand.grab().toImage());
    EXPECT_GT(one, 0);
    // If the key drew both characters, the two widths would be about equal and this would fail.
    // The margin of a quarter allows for differences in how the glyphs are drawn.
    EXPECT_LT(one, InkWidth(twoAmpersands.grab().toImage()) * 3 / 4);
}

TEST_F(KeyboardKeys, AKeyAppendsAtTheEndInOneChangePastTheTypingLimit) {
    // The line starts exactly at the limit for typed text, so one more character shows that the
    // keys are not bound by it.
    const std::string full(static_cast<std::size_t>(Form().Input->MaxLength()), 'x');
    Form().Input->SetText(full);
    // Puts the cursor at the front, so a key that inserted at the cursor would give "?xxx" and not
    // "xxx?".
    Form().Input->setCursorPosition(0);
    sound_.played.clear();
    Key("SB22").Click();
    EXPECT_EQ(Form().Input->Text(), full + "?");
    // One sound means one change of the line; clearing it and setting it again would play more.
    EXPECT_THAT(sound_.played, ElementsAre("KeyBoard.wav"));
}

TEST_F(KeyboardKeys, BackspaceRemovesTheLastCharacterInOneChange) {
    const struct {
        const char* before;
        const char* after;
        std::size_t keySounds;
    } cases[] = {{"", "", 0}, {"я", "", 1}, {"при", "пр", 1}};
    // On an empty line there is nothing to remove, so the line does not change and no key sound is
    // played.
    for (const auto& c : cases) {
        Form().Input->SetText(Utf8ToCp1251(c.before));
        sound_.played.clear();
        Keyboard().SB62->Click();
        EXPECT_EQ(Cp1251ToUtf8(Form().Input->Text()), c.after) << c.before;
        EXPECT_EQ(sound_.played.size(), c.keySounds) << c.before;
    }
}

TEST_F(KeyboardKeys, AreFlatWithoutHintsAndNeverTakeTheFocus) {
    const QList<TSpeedButton*> keys = Keyboard().findChildren<TSpeedButton*>();
    // 26 signs, 33 letters and four others: SB23, SB62, SB63 and SB66. A key added to the window
    // must be added to this sum.
    EXPECT_EQ(keys.size(), 26 + 33 + 4);
    for (const TSpeedButton* key : keys) {
        EXPECT_TRUE(key->autoRaise()) << key->objectName().toStdString();
        EXPECT_TRUE(key->toolTip().isEmpty()) << key->objectName().toStdString();
        EXPECT_EQ(key->focusPolicy(), Qt::NoFocus) << key->objectName().toStdString();
    }

    TForm1& form = Form();
    Keyboard().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Keyboard()));
    // Done after the keyboard is shown, because showing a window may move the activation away from
    // the main one.
    ASSERT_TRUE(ShowActive(form));
    form.Input->setFocus();
    form.Input->SetText("x");
    Keyboard().T1Timer();  // Bcksp and [Enter] usable
    // Each row builds on the line the previous one left, so the order is fixed. SB63 only switches
    // Caps Lock and leaves the text as it is, SB62 removes the blank, and SB66 sends "xа#" and
    // empties the line.
    const struct {
        const char* key;
        const char* input;
    } clicks[] = {{"SB29", "xа"}, {"SB4", "xа#"}, {"SB23", "xа# "}, {"SB63", "xа# "}, {"SB62", "xа#"}, {"SB66", ""}};
    for (const auto& click : clicks) {
        // A real mouse event, unlike the Click() calls elsewhere: it is what could move the focus,
        // and it needs the key to be enabled.
        QTest::mouseClick(&Key(click.key), Qt::LeftButton);
        EXPECT_EQ(Cp1251ToUtf8(form.Input->Text()), click.input) << click.key;
        EXPECT_EQ(QApplication::focusWidget(), form.Input) << click.key;
        // Nothing inside the keyboard window may hold even its own window's focus.
        EXPECT_EQ(Keyboard().focusWidget(), nullptr) << click.key;
    }
    EXPECT_EQ(PaneLines().size(), 2u);  // sent and answered
}

TEST_F(KeyboardKeys, TheWindowStandsAsDesigned) {
    TForm4& keyboard = Keyboard();
    EXPECT_EQ(keyboard.objectName(), "Form4");
    EXPECT_EQ(keyboard.windowTitle().toStdString(), "Виртуальная клавиатура");
    EXPECT_TRUE(keyboard.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(keyboard.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(keyboard.isVisible());
    // The client area is a widget of its own, so its size is checked without the menu bar or the
    // window frame.
    EXPECT_EQ(keyboard.findChild<QWidget*>("Form4Client")->size(), QSize(353, 145));
    EXPECT_EQ(keyboard.GroupBox1->title().toStdString(), "Знаки:");
    EXPECT_EQ(keyboard.GroupBox2->title().toStdString(), "Буквы:");
    EXPECT_EQ(Place("SB62") + " " + Caption("SB62"), "TabControl1 310,9 41x50 Bcksp");
    EXPECT_EQ(Place("SB66") + " " + Caption("SB66"), "TabControl1 310,65 41x51 [Enter]");
    EXPECT_EQ(Place("SB23"), "TabControl1 26,119 134x22");
    EXPECT_EQ(Place("SB63") + " " + Cp1251ToUtf8(Caption("SB63")), "TabControl1 161,119 123x22 Caps Lock [не нажат]");

    const QList<QAction*> menus = keyboard.findChild<QMenuBar*>("MainMenu1")->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0], keyboard.N1);
    EXPECT_EQ(Cp1251ToUtf8(keyboard.N1->Caption()), "&Система");
    // The order counts here, as ElementsAre compares the items in sequence.
    EXPECT_THAT(keyboard.N1->menu()->actions(), ElementsAre(keyboard.N2, keyboard.N3));
    EXPECT_EQ(Cp1251ToUtf8(keyboard.N2->Caption()), "С&крыть виртуальную клавиатуру");
    // This item carries the F5 shortcut although its caption is just a dash, so it must not be
    // dropped as a mere dividing line.
    EXPECT_EQ(keyboard.N3->Caption(), "-");
    EXPECT_EQ(keyboard.N3->shortcut(), QKeySequence(Qt::Key_F5));
}

}  // namespace
}  // namespace kolvar::testing
