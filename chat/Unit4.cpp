// The virtual keyboard's handlers. Every key acts on the main window's
// input line with one assignment, so it gives one change event (the key
// sound, the Speed Word restart) or, when nothing changes, none.
#include "chat/Unit4.h"

#include "chat/FormDesign.h"
#include "chat/Unit1.h"
#include "platform/Cp1251.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FollowEnabled.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Timer.h"

namespace kolvar {

// At the end of the line, wherever the caret stands, and past the typing
// limit: the limit is for typing only.
void TForm4::CharacterKeyClick(char character, bool letter) {
    if (letter && CapsLockState == 0) character = LowerCase(character);
    form1_.Input->SetText(form1_.Input->Text() + character);
}

void TForm4::SB62Click() {
    std::string text = form1_.Input->Text();
    if (text.empty()) return;
    text.pop_back();
    form1_.Input->SetText(text);
}

// Whatever the send button's state: the main window's poll, which keeps it,
// is stopped while the keyboard is open.
void TForm4::SB66Click() { form1_.Speak->Click(); }

void TForm4::SB63Click() {
    CapsLockState = (CapsLockState + 1) % 2;
    SB63->setText(Text(CapsLockState == 0 ? "Caps Lock [не нажат]" : "Caps Lock [нажат]"));
}

void TForm4::T1Timer() {
    const bool hasText = !form1_.Input->text().isEmpty();
    FollowEnabled(*SB62, hasText);
    FollowEnabled(*SB66, hasText);
    form1_.FollowCompletionItem();
}

// Never disabled: it also appends while Speed Word is off or shows no
// candidate. Caps Lock plays no part.
// The same steps as the main window's own F5, whatever state its item is in.
void TForm4::N3Click() { form1_.N23Click(); }

void TForm4::N2Click() {
    T1->SetEnabled(false);
    CloseModalByHand(form1_, *form1_.T1, *this);
}

}  // namespace kolvar
