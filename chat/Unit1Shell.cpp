// What the dialogue engine asks of the main window, and what it reads there.
#include <string_view>

#include "chat/StatusTexts.h"
#include "chat/Unit1.h"
#include "chat/Unit2.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/LineFile.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MediaPlayer.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Timer.h"

namespace kolvar {
namespace {

const std::string kBaseCountsOpening = Utf8ToCp1251("Программе известно:   [главные фразы - ");
const std::string kBranchCountsOpening = Utf8ToCp1251("   ветки - ");

// The line's style at the pane's insertion point, then the line.
void AppendLineInStyle(TDialoguePane& pane, const std::string& text, const TLineStyle& style) {
    // These settings stay in force for later lines, so all four are set each time; otherwise the
    // teal of a service line or the other speaker's font would carry over. They must precede
    // AppendLine, which writes in the style then set.
    pane.SetSelColour(style.colour);
    pane.SetSelFontName(style.fontName);
    pane.SetSelSize(style.pointSize);
    pane.SetSelStyle(style.bold, style.italic);
    pane.AppendLine(text);
}

}  // namespace

void TForm1::ShowUserLine(const std::string& text) { AppendLineInStyle(*RE1, text, UserLineStyle); }

void TForm1::ShowCpuLine(const std::string& text) { AppendLineInStyle(*RE1, text, CpuLineStyle); }

void TForm1::PlayUserSound() { MP2->Play(); }

void TForm1::PlayCpuSound() { MP5->Play(); }

// Switching off leaves Tag as it is, so a later switch-on goes on counting: stopped at 30, the
// effect needs only 50 more ticks to reach the 80th.
void TForm1::ArmLeaveTimer(bool on) { T4->SetEnabled(on); }

void TForm1::ArmRemarkTimer(bool on) { T9->SetEnabled(on); }

void TForm1::ArmFollowUpTimer(bool on) { T13->SetEnabled(on); }

void TForm1::SetFollowUpInterval(int milliseconds) { T13->SetInterval(milliseconds); }

// The qualified name picks the free function; unqualified, the call would find this member again
// and recurse without end.
void TForm1::SetBusyCursor(bool on) { kolvar::SetBusyCursor(on); }

void TForm1::ClearInputLine() { Input->SetText(""); }

void TForm1::WriteExchangeFile(const std::string& text) {
    // The copy in memory changes before the file does, so ExchangeLine0 gives this text until
    // ReadExchangeFile next loads the file. The view handed to SaveLines points into this member's
    // string, which must stay unchanged during the call.
    LoadtxtCpuCpu = {text};
    SaveLines(ExchangePath(), {std::string_view(LoadtxtCpuCpu.front())});
}

void TForm1::ShowLoadingState(bool on) {
    if (on) SB1->SetPanelText(0, kLoadingText);
    Input->setReadOnly(on);
    Speak->setEnabled(!on);
    if (!on) SB1->SetPanelText(0, kLoadingDoneText);
}

void TForm1::ShowBaseCounts(int mainLines, int branchLines) {
    SB1->SetPanelText(
        1, kBaseCountsOpening + std::to_string(mainLines) + kBranchCountsOpening + std::to_string(branchLines) + "]");
}

void TForm1::ShowExpressionCounts(TExpressionItem item, int count) {
    // The count is added to the caption as it stands: "Name" with 12 becomes "Name [12]". An item
    // other than Incoming or Outgoing lands on N20.
    TMenuItem& caption = item == TExpressionItem::Incoming ? *N18 : item == TExpressionItem::Outgoing ? *N19 : *N20;
    caption.SetCaption(caption.Caption() + " [" + std::to_string(count) + "]");
}

void TForm1::ClearDialoguePane() { RE1->Clear(); }

void TForm1::CloseMainWindow() { close(); }

TDialogueMode TForm1::DialogueMode() const { return Cpu31->Checked() ? TDialogueMode::CpuCpu : TDialogueMode::CpuUser; }

std::string TForm1::InputText() const { return Input->Text(); }

std::string TForm1::ExchangeLine0() const {
    // Calling front() on an empty vector is undefined, so a list without lines becomes an error
    // that carries the index asked for, 0.
    if (LoadtxtCpuCpu.empty()) throw EListIndexError(0);
    return LoadtxtCpuCpu.front();
}

// The dialog's design path stands until the dialog exists.
std::string TForm1::ExchangePath() const { return Form2 ? Form2->Edit1->Text() : TForm2::kDesignPath; }

}  // namespace kolvar
