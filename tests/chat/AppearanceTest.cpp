// The appearance commands: each colour and font command with OK and with
// Cancel, the button captions' three dialogs, the reset, full screen and back.
#include <gmock/gmock.h>

#include <QFrame>
#include <QScreen>
#include <QTextBlock>
#include <functional>

#include "ChatWindowTest.h"
#include "platform/Cp1251.h"
#include "platform/ui/ColourNumber.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WindowGeometry.h"
#include "tests/support/qt/ScriptedDialogUser.h"

namespace kolvar::testing {
namespace {

using ::testing::ElementsAre;

// Each test starts with a shown window, one exchange in the pane ("привет" and the program's
// answer) and all of that text selected. The commands are then driven through menu clicks, with
// their dialogs answered from a queue filled beforehand, and the results are read back from
// palettes, fonts and text formats.
class Appearance : public TChatWindowTest {
protected:
    Appearance() {
        Form().show();
        Say("привет");
        Form().RE1->selectAll();  // the text selected takes the attributes at once
    }

    TScriptedDialogUser& User() { return dialogs_.User(); }

    // The attributes of the selected text's last character, in the program's
    // answer ("Courier New" 10 italic from Config.ini).
    QTextCharFormat SelectedFormat() {
        // A cursor's charFormat() describes the character before it. characterCount() also counts
        // the closing paragraph mark, so the position one below it is the end of the text and the
        // format read is that of the answer's last character.
        QTextCursor last(Form().RE1->document());
        last.setPosition(Form().RE1->document()->characterCount() - 1);
        return last.charFormat();
    }

    // Declared in the derived fixture, so it is ready before the constructor body shows the window
    // and goes before the base destroys the windows.
    TScriptedDialogs dialogs_;
};

// As the enabled control shows it.
int ColourOf(QWidget& control, QPalette::ColorRole role) {
    // The Active group is named outright, so the result does not depend on whether the control is
    // disabled or its window inactive while the test runs.
    return NumberFromColour(control.palette().color(QPalette::Active, role));
}

// One row per command. The item is a pointer to member, so the table needs no window, and the
// reader fetches the colour from wherever that command keeps it: a palette role or a line style.
struct TColourCommand {
    const char* name;
    TMenuItem* TForm1::*item;
    std::function<int(TForm1&)> colour;  // what the command sets
    bool onSelection;                    // the pane's selection takes it too
};

TEST_F(Appearance, EachColourCommandClearsTheResetMarkAndAppliesOnlyOnOK) {
    const TColourCommand commands[] = {
        {"N6", &TForm1::N6, [](TForm1& f) { return ColourOf(*f.centralWidget(), QPalette::Window); }, false},
        {"N21", &TForm1::N21, [](TForm1& f) { return ColourOf(*f.RE1, QPalette::Base); }, false},
        {"N16", &TForm1::N16, [](TForm1& f) { return ColourOf(*f.Input, QPalette::Base); }, false},
        {"User1", &TForm1::User1, [](TForm1& f) { return f.UserLineStyle.colour; }, true},
        {"Cpu1", &TForm1::Cpu1, [](TForm1& f) { return f.CpuLineStyle.colour; }, true},
        {"Mystring2", &TForm1::Mystring2, [](TForm1& f) { return ColourOf(*f.Input, QPalette::Text); }, false},
    };
    TForm1& form = Form();
    // Raised before each confirmation, so the six commands get 0x102031 to 0x102036. N6, N21 and
    // N16 leave 0x102033 in the shared dialog; User1 and Cpu1 confirm 0x102034 and 0x102035 in
    // dialogs of their own, which is why Mystring2 still opens with 0x102033.
    int next = 0x102030;
    for (const TColourCommand& c : commands) {
        const int before = c.colour(form);
        // Set again for every row, so that the cancelled command itself has to clear it.
        form.N13->SetChecked(true);
        User().QueueColour(std::nullopt);
        (form.*c.item)->Click();
        EXPECT_FALSE(form.N13->Checked()) << c.name;
        EXPECT_EQ(c.colour(form), before) << c.name;

        // Each value is new, so a colour left over from an earlier row cannot pass for this one.
        User().QueueColour(++next);
        (form.*c.item)->Click();
        EXPECT_EQ(c.colour(form), next) << c.name;
        if (c.onSelection) {
            EXPECT_EQ(SelectedFormat().foreground().color(), ColourFromNumber(next)) << c.name;
        }
    }
    // The shared dialog opens with the colour confirmed last in it, the line
    // colours' dialogs with their own (Config.ini: 170 and 43520).
    EXPECT_THAT(User().ColourPresets(),
                ElementsAre(0, 0, 0x102031, 0x102031, 0x102032, 0x102032, 170, 170, 43520, 43520, 0x102033, 0x102033));
}

// One click opens three dialogs in a row, so three answers must be queued. The first belongs to
// Speak; its confirmed 0x00FF00 is then the preset of the other two, and cancelling them leaves
// their captions alone.
TEST_F(Appearance, ButtonCaptionsConfirmedCancelledCancelledChangeOnlySpeak) {
    TForm1& form = Form();
    // Taken before the click, so the comparison does not depend on the colours Config.ini gives
    // these buttons.
    const int cancel = ColourOf(*form.Cancel, QPalette::ButtonText);
    const int enRus = ColourOf(*form.EnRus, QPalette::ButtonText);
    User().QueueColour(0x00FF00);
    User().QueueColour(std::nullopt);
    User().QueueColour(std::nullopt);
    form.N9->Click();
    EXPECT_EQ(ColourOf(*form.Speak, QPalette::ButtonText), 0x00FF00);
    EXPECT_EQ(ColourOf(*form.Cancel, QPalette::ButtonText), cancel);
    EXPECT_EQ(ColourOf(*form.EnRus, QPalette::ButtonText), enRus);
    EXPECT_THAT(User().ColourPresets(), ElementsAre(0, 0x00FF00, 0x00FF00));
    EXPECT_FALSE(form.N13->Checked());
}

// The selection starts as "Courier New" 10 italic. Cancel makes it "Courier New" 12 bold, with
// size and style from the stored user font; OK then makes it "Arial" 14 italic.
TEST_F(Appearance, LineFontsTakeTheNameOnOKAndSizeAndStyleEvenOnCancel) {
    TForm1& form = Form();
    const TFontChoice userFont{"Times New Roman", 12, true, false};  // Config.ini's
    User().QueueFont(std::nullopt);
    form.User2->Click();
    EXPECT_FALSE(form.N13->Checked());
    EXPECT_EQ(form.UserLineStyle.fontName, "Times New Roman");
    QTextCharFormat selected = SelectedFormat();
    EXPECT_EQ(selected.fontFamilies().toStringList().value(0), "Courier New");  // no name on Cancel
    EXPECT_EQ(selected.fontPointSize(), 12);
    EXPECT_EQ(selected.fontWeight(), QFont::Bold);

    const TFontChoice chosen{"Arial", 14, false, true};
    User().QueueFont(chosen);
    form.User2->Click();
    EXPECT_EQ(form.UserLineStyle.fontName, "Arial");
    EXPECT_EQ(form.UserLineStyle.pointSize, 14);
    // A QTextCharFormat is a copy, so it has to be fetched again after the second command.
    selected = SelectedFormat();
    EXPECT_EQ(selected.fontFamilies().toStringList().value(0), "Arial");
    EXPECT_EQ(selected.fontPointSize(), 14);
    EXPECT_TRUE(selected.fontItalic());
    // The chosen style replaces the old one: the bold set by the cancelled dialog must be gone.
    EXPECT_NE(selected.fontWeight(), QFont::Bold);

    // The selection is "Arial" 14 by now, yet this dialog must open with "Courier New" 10 italic:
    // presets come from the stored line style, not from the selected text.
    User().QueueFont(TFontChoice{"Courier New", 9, true, true});
    form.Cpu2->Click();
    EXPECT_EQ(form.CpuLineStyle.fontName, "Courier New");
    EXPECT_TRUE(form.CpuLineStyle.bold && form.CpuLineStyle.italic);
    EXPECT_THAT(User().FontPresets(), ElementsAre(userFont, userFont, TFontChoice{"Courier New", 10, false, true}));
    EXPECT_THAT(User().FontSizeLimits(), ElementsAre(std::nullopt, std::nullopt, std::nullopt));
}

// Cancel applies the stored bold and italic but leaves the family; OK applies family and style.
// The pixel size is the same after both, and both dialogs are limited to size 8, unlike those of
// the line fonts.
TEST_F(Appearance, TheInputLineTakesTheStyleOnCancelTooButNeverTheSize) {
    TForm1& form = Form();
    const QFont before = form.Input->font();
    User().QueueFont(std::nullopt);
    form.Mystring1->Click();
    EXPECT_FALSE(form.N13->Checked());
    EXPECT_TRUE(form.Input->font().bold());  // Config.ini line 28: [fsBold,fsItalic]
    EXPECT_TRUE(form.Input->font().italic());
    EXPECT_EQ(form.Input->font().family(), before.family());

    User().QueueFont(TFontChoice{"Courier New", 8, false, false});
    form.Mystring1->Click();
    EXPECT_EQ(form.Input->font().family(), "Courier New");
    EXPECT_FALSE(form.Input->font().bold());
    EXPECT_EQ(form.Input->font().pixelSize(), before.pixelSize());
    // The preset of the first, cancelled dialog: the third font of Config.ini.
    EXPECT_EQ(User().FontPresets().front(), (TFontChoice{"Arial", 8, true, true}));
    EXPECT_THAT(User().FontSizeLimits(), ElementsAre(8, 8));
}

TEST_F(Appearance, TheResetGoesBackToTheFirstValuesForThisRun) {
    TForm1& form = Form();
    // Kept to show at the end that the reset changed only the running window and not the file.
    const std::vector<std::string> config = folder_.ReadLines("Config.ini");
    // Full screen and the tall About box are set up first, so the test can tell what the reset
    // leaves (full screen) from what it puts back (the height, 327 to 179).
    form.N40->Click();
    form.Form3->SetHeight(327);
    const QFont input = form.Input->font();
    form.N13->SetChecked(false);
    form.Form2->SpinEdit1->SetValue(1000);  // else its change clears the mark again
    form.N13->Click();
    EXPECT_TRUE(form.N13->Checked());
    // 12632256 is 0xC0C0C0, a grey with all three parts at 192.
    EXPECT_EQ(ColourOf(*form.centralWidget(), QPalette::Window), 12632256);
    EXPECT_EQ(ColourOf(*form.RE1, QPalette::Base), 12632256);
    EXPECT_EQ(ColourOf(*form.Input, QPalette::Base), 12632256);
    EXPECT_EQ(ColourOf(*form.Input, QPalette::Text), 0);
    EXPECT_TRUE(form.Input->font().bold());
    EXPECT_FALSE(form.Input->font().italic());
    EXPECT_EQ(form.Input->font().family(), input.family());
    for (QWidget* button :
         {static_cast<QWidget*>(form.Speak), static_cast<QWidget*>(form.Cancel), static_cast<QWidget*>(form.EnRus)})
        EXPECT_EQ(ColourOf(*button, QPalette::ButtonText), 0);
    EXPECT_EQ(form.Form3->Height(), 179);
    EXPECT_TRUE(form.N40->Checked());  // full screen stays

    // New lines come black in "MS Sans Serif" 8, regular.
    Say("как дела");
    // The program's answer follows the phrase, so the last block is the answer.
    const QTextCharFormat cpuLine = form.RE1->document()->lastBlock().charFormat();
    EXPECT_EQ(cpuLine.foreground().color(), ColourFromNumber(0));
    EXPECT_EQ(cpuLine.fontFamilies().toStringList().value(0), "MS Sans Serif");
    EXPECT_EQ(cpuLine.fontPointSize(), 8);
    EXPECT_FALSE(cpuLine.fontItalic());
    EXPECT_NE(cpuLine.fontWeight(), QFont::Bold);

    // The dialogs open with the first values.
    User().QueueColour(std::nullopt);
    // Colour and font answers are queued by kind: the two colours serve N6 and User1, the two
    // fonts User2 and Mystring1.
    User().QueueColour(std::nullopt);
    User().QueueFont(std::nullopt);
    User().QueueFont(std::nullopt);
    form.N6->Click();
    form.User1->Click();
    form.User2->Click();
    form.Mystring1->Click();
    EXPECT_THAT(User().ColourPresets(), ElementsAre(0, 0));
    // The input line's dialog opens bold and italic, although the reset has just left the line
    // itself bold only.
    EXPECT_THAT(User().FontPresets(), ElementsAre(TFontChoice{}, TFontChoice{"MS Sans Serif", 8, true, true}));
    EXPECT_EQ(folder_.ReadLines("Config.ini"), config);  // nothing stored
}

// Every size and place full screen changes, in its table's order.
std::vector<int> PaneLayout(TForm1& form) {
    // Kept as one list so that a single comparison covers the layout; the expected lists below
    // must follow the same order.
    return {form.TabControl1->width(), form.TabControl1->height(), form.RE1->width(), form.RE1->height(),
            form.TabControl2->width(), form.TabControl2->y(),      form.Speak->x(),   form.EnRus->x(),
            form.Cancel->x(),          form.Input->width()};
}

// The bottom of the input row's frame against the top of the status bar.
int InputRowAboveStatusBar(TForm1& form) {
    // The frame's corner is mapped into the window's coordinates before it is compared with the
    // status bar. The frame's height is the first row below it, so 0 means that they touch, a
    // positive result is a gap and a negative one an overlap.
    const QPoint rowBottom = form.TabControl2->mapTo(&form, QPoint(0, form.TabControl2->height()));
    return form.SB1->geometry().top() - rowBottom.y();
}

// A second click must undo the first exactly, so the outer rectangle and the input line's place
// are noted before the first.
TEST_F(Appearance, FullScreenFollowsTheMaximisedWindowAndNormalRestoresEveryValue) {
    TForm1& form = Form();
    form.show();
    const QRect normal = form.Geometry().Outer();
    const QRect input = form.Input->geometry();
    EXPECT_EQ(InputRowAboveStatusBar(form), 0);

    form.N40->Click();
    EXPECT_TRUE(form.N40->Checked());
    EXPECT_EQ(form.N40->Caption(), "Normal");
    EXPECT_EQ(form.frameGeometry(), form.screen()->availableGeometry());
    // W and H count the frame and menu bar the layout was made for, not the
    // platform's: so the input row stands on the status bar.
    const QRect outer = form.Geometry().Outer();
    // Each expected value is a fixed distance from the outer size. With 1024 x 768, TabControl1
    // becomes 1020 x 676, RE1 1013 x 667, and TabControl2 1019 wide at y = 675, with Speak at x =
    // 931 and Input 857 wide.
    const int w = outer.width(), h = outer.height();
    EXPECT_EQ(PaneLayout(form),
              (std::vector<int>{w - 4, h - 92, w - 11, h - 101, w - 5, h - 93, w - 93, w - 136, w - 163, w - 167}));
    EXPECT_EQ(InputRowAboveStatusBar(form), 0);
    EXPECT_EQ(form.centralWidget()->width(), form.width());  // the client grew with the window

    form.N40->Click();
    EXPECT_FALSE(form.N40->Checked());
    EXPECT_EQ(form.N40->Caption(), "Full Screen");
    EXPECT_EQ(form.Geometry().Outer(), normal);
    EXPECT_EQ(PaneLayout(form), (std::vector<int>{588, 313, 581, 305, 585, 312, 496, 453, 426, 422}));
    // The input line's position and the button's size are not in PaneLayout, so they are checked
    // separately.
    EXPECT_EQ(form.Input->pos(), input.topLeft());
    EXPECT_EQ(form.Speak->size(), QSize(86, 22));
    EXPECT_EQ(InputRowAboveStatusBar(form), 0);
}

}  // namespace
}  // namespace kolvar::testing
