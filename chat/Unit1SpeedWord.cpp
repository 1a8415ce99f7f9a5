// Speed Word: the word being typed completed from "Base\dictionary.dat".
// The candidate stands in status panel 0; keys that leave the line as it is
// step through the further candidates, and F5 appends the rest of the shown
// one in lower case.
#include <exception>
#include <string>
#include <string_view>

#include "chat/StatusTexts.h"
#include "chat/Unit1.h"
#include "platform/Cp1251.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MediaPlayer.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Timer.h"

namespace kolvar {
namespace {

const std::string kDictionaryFile = "Base\\dictionary.dat";
// Nothing else ends a word: a hyphen, a tab or a semicolon are part of it.
constexpr std::string_view kWordSeparators = " ,.!?";

}  // namespace

// The dictionary is read again at every click. Switching off needs no file:
// when the read fails then, the old list stays, the switch-off completes and
// the failure is still reported.
void TForm1::N24Click() {
    const bool switchingOn = !N24->Checked();
    std::exception_ptr readFailure;
    try {
        SpeedWord = TPrefixIndex::Load(kDictionaryFile);
    } catch (...) {
        if (switchingOn) throw;
        readFailure = std::current_exception();
    }
    N24->SetChecked(switchingOn);
    SB1->SetPanelText(0, switchingOn ? kNoCandidateText : kLoadingDoneText);
    T11->SetEnabled(switchingOn);
    if (readFailure) std::rethrow_exception(readFailure);
}

void TForm1::InputChange() {
    SpeedWordIndex = -1;
    MP1->Play();
    T11->SetEnabled(N24->Checked());
}

// One whole search a tick, from the line after the shown candidate.
void TForm1::T11Timer() {
    const std::string text = Input->Text();
    if (text.empty() || kWordSeparators.find(text.back()) != std::string_view::npos) {
        ShowNoCandidate();
        return;
    }
    const std::size_t separator = text.find_last_of(kWordSeparators);
    const std::string_view word = std::string_view(text).substr(separator == std::string::npos ? 0 : separator + 1);
    const auto found = SpeedWord.Find(word, static_cast<std::size_t>(SpeedWordIndex + 1));
    if (!found) {
        WordCompletion.clear();
        ShowNoCandidate();
        return;
    }
    const std::string_view entry = SpeedWord.Line(static_cast<std::ptrdiff_t>(*found));
    SpeedWordIndex = static_cast<std::int32_t>(*found);
    WordCompletion = entry.substr(word.size());
    SB1->SetPanelText(0, entry);
    T11->SetEnabled(false);
}

void TForm1::ShowNoCandidate() {
    SB1->SetPanelText(0, kNoCandidateText);
    SpeedWordIndex = -1;
    T11->SetEnabled(false);
}

// Up steps back two lines and Down on one, so that with the lookup's own
// step past the index Down passes a line over and Up goes back one.
void TForm1::AppMessageHook(int key) {
    if (SpeedWord.Empty() || !N24->Checked()) return;
    if (key == Qt::Key_Up) SpeedWordIndex -= 2;
    if (key == Qt::Key_Down) SpeedWordIndex += 1;
    kolvar::SetBusyCursor(true);
    const auto lines = static_cast<std::int32_t>(SpeedWord.Count());
    if (SpeedWordIndex >= lines) SpeedWordIndex = lines - 1;
    if (SpeedWordIndex <= -1) SpeedWordIndex = 0;
    SB1->SetPanelText(0, SpeedWord.Line(SpeedWordIndex));
    T11->SetEnabled(true);
    kolvar::SetBusyCursor(false);
}

// Text from code is never cut to the typing limit.
void TForm1::N23Click() {
    Input->SetText(Input->Text() + LowerCase(WordCompletion));
    T11->SetEnabled(true);
}

}  // namespace kolvar
