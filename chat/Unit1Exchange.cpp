// The Cpu\Cpu mode: the phrase comes from the exchange file, which the
// answer replaces, so two instances on one file answer each other.
#include "chat/StatusTexts.h"
#include "chat/Unit1.h"
#include "chat/Unit2.h"
#include "platform/Cp1251.h"
#include "platform/LineFile.h"
#include "platform/ui/AuxiliaryWindow.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Timer.h"
#include "settings/ConfigLayout.h"

namespace kolvar {
namespace {

constexpr int kTeal = 0x808000;  // teal
const std::string kCpuUserServiceLine = Utf8ToCp1251("Сервис:   // Режим диалога Cpu\\User.");
const std::string kCpuCpuServiceLine = Utf8ToCp1251("Сервис:   // Режим диалога Cpu\\Cpu.");

}  // namespace

void TForm1::CpuUser1Click() {
    Input->SetText("");
    T1->SetEnabled(true);
    RE1->SetSelColour(kTeal);  // the font stays that of the line before
    SB1->SetPanelText(2, kCpuUserModeText);
    RE1->AppendLine(kCpuUserServiceLine);
    RE1->AppendLine("");
    CpuUser1->SetChecked(true);
    Cpu31->SetChecked(false);
    T6->SetEnabled(false);
}

void TForm1::Cpu31Click() {
    T1->SetEnabled(false);
    RE1->SetSelColour(kTeal);
    SB1->SetPanelText(2, kCpuCpuModeText);
    RE1->AppendLine(kCpuCpuServiceLine);
    CpuUser1->SetChecked(false);
    Cpu31->SetChecked(true);
    T6->SetEnabled(true);  // with the interval it had last
}

// A file that cannot be read ends the tick here; the guard shows that once
// and stays quiet until a tick succeeds again, while every tick tries anew.
void TForm1::T6Timer() {
    ReadExchangeFile();
    const bool byTimer = Form2 && Form2->RB2->Checked() && !Form2->RB1->Checked();
    if (!byTimer) {
        Talk->setEnabled(true);  // Enter sends; so it does with neither radio marked
        return;
    }
    T6->SetInterval(Form2->SendInterval());
    Talk->setEnabled(false);
    Speak->Click();
}

void TForm1::N38Click() {
    Form2->Edit1->SetText(ConfigFile.ValueAtLine(config_line::kAdres.number));
    Form2->SpinEdit1->SetValue(1);  // the dialog edits seconds
    OpenModalByHand(*this, *T1, *Form2);
}

void TForm1::ReadExchangeFile() {
    const TLineFile file = TLineFile::Load(ExchangePath());
    LoadtxtCpuCpu.assign(file.Lines().begin(), file.Lines().end());
}

}  // namespace kolvar
