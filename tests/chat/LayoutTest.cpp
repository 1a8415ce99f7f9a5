// The layout conversion "E/R" with its table and Ctrl+S, and the guard that
// empties the input line at a knowledge-base separator, one character a tick.
#include <gmock/gmock.h>

#include <algorithm>

#include "ChatWindowTest.h"
#include "chat/LayoutConversion.h"
#include "platform/Cp1251.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Timer.h"
#include "tests/support/qt/ActiveWindow.h"
#include "tests/support/qt/PlatformKeys.h"

namespace kolvar::testing {
namespace {

struct TConversionCase {
    const char* typed;
    const char* converted;
};

TEST(LayoutConversion, GivesWhatTheSameKeysGiveInTheRussianLayout) {
    const TConversionCase cases[] = {
        {"ghbdtn", "привет"},
        {"Ghbdtn? Rfr ltkf&", "Привет? Как дела?"},
        {"qwertyuiop[]asdfghjkl;'zxcvbnm,./", "йцукенгшщзхъфывапролдж'ячсмить,.."},
        {"QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>", "ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬбю"},
        {"`~#", "ёЁ№"},
        // A converted character is not looked up again.
        {"@$^|", "\";:/"},
        {"\\", "\\"},
        {"1234567890 !%*()-_=+", "1234567890 !%*()-_=+"},
        {"Уже по-русски, ёЁ.", "Уже по-русски, ёЁ."},
        {"", ""},
    };
    for (const TConversionCase& c : cases)
        EXPECT_EQ(Cp1251ToUtf8(ConvertLayout(Utf8ToCp1251(c.typed))), c.converted) << c.typed;
}

class Layout : public TChatWindowTest {
protected:
    long Plays(const char* wave) { return std::count(sound_.played.begin(), sound_.played.end(), wave); }
    std::string Line() { return Cp1251ToUtf8(Form().Input->Text()); }
};

TEST_F(Layout, ConversionPlaysItsSoundAndChangesTheLineOnlyWhenItConverts) {
    const struct {
        const char* line;
        const char* converted;
        long keySounds;
    } cases[] = {{"ghbdtn", "привет", 1}, {"привет", "привет", 0}, {"", "", 0}};
    for (const auto& c : cases) {
        Form().Input->SetText(Utf8ToCp1251(c.line));
        sound_.played.clear();
        Form().EnRus->Click();
        EXPECT_EQ(Line(), c.converted);
        EXPECT_EQ(Plays("Button2.wav"), 1) << c.line;
        EXPECT_EQ(Plays("KeyBoard.wav"), c.keySounds) << c.line;
    }
}

TEST_F(Layout, CtrlSConvertsWhileTheButtonIsEnabled) {
    ASSERT_TRUE(ShowActive(Form()));
    Form().Input->setFocus();
    Form().Input->SetText("ghbdtn");
    PressKey(*Form().windowHandle(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Line(), "ghbdtn");  // the poll has not enabled "E/R" yet

    Form().T1->Fire();
    PressKey(*Form().windowHandle(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Line(), "привет");
}

struct TGuardTick {
    const char* setLine;  // null: the line stays as it is
    const char* line;     // after the tick
    int cursor;
    bool paneEnabled;
};

TEST_F(Layout, TheGuardTestsOneCharacterATickAndEmptiesTheLineAtASeparator) {
    const TGuardTick ticks[] = {
        {"аб", "аб", 1, true},
        {nullptr, "аб", 0, true},  // the last character tested
        {nullptr, "аб", 1, true},  // and the first again
        {"абвгд", "абвгд", 2, true},
        {nullptr, "абвгд", 3, true},
        {"а^", "а^", 1, true},  // shortened below the cursor
        {nullptr, "", 2, false},
        {nullptr, "", 2, false},  // an empty line keeps the cursor
        // The cursor goes on from where it stood, past "|": the first
        // separator it meets is ";", a second hit.
        {"x|y;z", "x|y;z", 3, false},
        {nullptr, "", 4, false},
    };
    for (std::size_t i = 0; i < std::size(ticks); ++i) {
        const TGuardTick& tick = ticks[i];
        if (tick.setLine) Form().Input->SetText(Utf8ToCp1251(tick.setLine));
        Form().T5->Fire();
        EXPECT_EQ(Line(), tick.line) << "tick " << i;
        EXPECT_EQ(Form().T5->Tag, tick.cursor) << "tick " << i;
        EXPECT_EQ(Form().RE1->isEnabled(), tick.paneEnabled) << "tick " << i;
    }
    Say("привет");
    EXPECT_FALSE(PaneLines().empty());  // lines still go into the disabled pane
}

TEST_F(Layout, TheGuardEmptiesTheLineAtEachSeparatorOfAKnowledgeBaseLine) {
    const struct {
        char character;
        bool reserved;
    } cases[] = {{'^', true},  {'_', true},  {';', true},  {'@', true},   {'|', true},
                 {'-', false}, {':', false}, {'/', false}, {'\\', false}, {'"', false}};
    for (const auto& c : cases) {
        Form().T5->Tag = 0;
        Form().RE1->setEnabled(true);
        const std::string line = std::string(1, c.character) + "а";
        Form().Input->SetText(Utf8ToCp1251(line));
        Form().T5->Fire();
        EXPECT_EQ(Line(), c.reserved ? "" : line) << c.character;
        EXPECT_EQ(Form().RE1->isEnabled(), !c.reserved) << c.character;
    }
}

TEST_F(Layout, TheGuardFindsTheSeparatorThatAConversionPutsIn) {
    Form().Input->SetText("$");
    Form().EnRus->Click();
    ASSERT_EQ(Line(), ";");
    Form().T5->Fire();
    EXPECT_EQ(Line(), "");
    EXPECT_FALSE(Form().RE1->isEnabled());
}

}  // namespace
}  // namespace kolvar::testing
