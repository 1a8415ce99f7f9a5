// The input line's layout conversion "E/R" (also Ctrl+S) and the guard that
// keeps the knowledge-base separators out of it.
#include <string>
#include <string_view>

#include "chat/LayoutConversion.h"
#include "chat/Unit1.h"
#include "engine/KnowledgeLine.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MediaPlayer.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Timer.h"

namespace kolvar {

void TForm1::EnRusClick() {
    MP3->Play();
    const std::string text = Input->Text();
    if (text.empty()) return;
    Input->SetText(ConvertLayout(text));
}

void TForm1::N36Click() {
    if (EnRus->isEnabled()) EnRus->Click();
}

// One character a tick; T5's Tag is the 1-based position tested last, 0 once
// the line's last character has been tested. A hit empties the line and
// disables the dialogue pane for good.
void TForm1::T5Timer() {
    const std::string text = Input->Text();
    if (text.empty()) return;
    int& cursor = T5->Tag;
    ++cursor;
    if (text.size() < static_cast<std::size_t>(cursor)) cursor = 1;
    if (kReservedChars.find(text[static_cast<std::size_t>(cursor) - 1]) != std::string_view::npos) {
        RE1->setEnabled(false);
        Input->SetText("");
        return;
    }
    if (static_cast<std::size_t>(cursor) == text.size()) cursor = 0;
}

}  // namespace kolvar
