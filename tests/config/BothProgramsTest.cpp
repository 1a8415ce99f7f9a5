// kolvarset and kolvar in one run folder: what the one stores, the other
// shows at its next start.
#include <gmock/gmock.h>

#include "config/Config.h"
#include "platform/ui/ColourNumber.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/SpeedButton.h"
#include "tests/chat/ChatWindowTest.h"
#include "tests/support/qt/ScriptedDialogUser.h"

namespace kolvar::testing {
namespace {

using BothPrograms = TChatWindowTest;

TEST_F(BothPrograms, TheChatWindowShowsWhatTheConfigurationProgramStored) {
    TScriptedDialogs dialogs;
    {
        config::TForm1 settings;
        dialogs.User().QueueColour(0x00FFFF);
        settings.SB1->Click();
        dialogs.User().QueueColour(0x800080);
        settings.ComboBox2->SetText("Cpu");
        settings.SB5->Click();
        dialogs.User().QueueFont(TFontChoice{.name = "Comic Sans MS", .size = 14, .bold = true, .italic = false});
        settings.ComboBox3->SetText("Cpu");
        settings.ComboBox4->SetText("Style");
        settings.SB6->Click();
    }
    TForm1& chat = Form();
    EXPECT_THAT(errors_->Shown(), ::testing::IsEmpty());
    EXPECT_EQ(NumberFromColour(chat.centralWidget()->palette().color(QPalette::Window)), 0x00FFFF);
    EXPECT_EQ(chat.CpuLineStyle.colour, 0x800080);
    EXPECT_TRUE(chat.CpuLineStyle.bold);
    EXPECT_FALSE(chat.CpuLineStyle.italic);
    EXPECT_EQ(chat.CpuLineStyle.fontName, "Courier New");  // as the file had it: only the style was stored
}

}  // namespace
}  // namespace kolvar::testing
