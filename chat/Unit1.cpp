// The main window's handlers: the window poll, sending, new dialogue, undo,
// exit and the timers that drive the engine.
#include "chat/Unit1.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "chat/StatusTexts.h"
#include "chat/Unit3.h"
#include "chat/Unit4.h"
#include "platform/ui/AuxiliaryWindow.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FollowEnabled.h"
#include "platform/ui/MediaPlayer.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Timer.h"

namespace kolvar {

// State is derived anew from the controls at every tick, so a handler that changes Input or RE1
// need not update the commands itself. Text enables Speak, EnRus and Talk; at least one pane line
// enables Cancel and N3.
void TForm1::T1Timer() {
    const bool hasText = !Input->text().isEmpty();
    FollowEnabled(*Speak, hasText);
    FollowEnabled(*EnRus, hasText);
    FollowEnabled(*Talk, hasText);
    const bool paneHasLine = RE1->LineCount() > 0;
    FollowEnabled(*Cancel, paneHasLine);
    FollowEnabled(*N3, paneHasLine);
    if (!hasText && N24->Checked()) T11->SetEnabled(true);
    FollowCompletionItem();
    // A click that moves the focus to another control of this window is undone at the next tick.
    if (focusWidget() != Input) Input->setFocus();
}

// Panel 0 carries messages as well as candidates, so a text that is merely not empty does not
// count: "[NONE]" and the loading-done text are ruled out by name.
void TForm1::FollowCompletionItem() {
    const std::string& candidate = SB1->PanelText(0);
    FollowEnabled(*N23, !candidate.empty() && candidate != kNoCandidateText && candidate != kLoadingDoneText);
}

// Goes through the Speak button, so Enter and a mouse click end in the same handler.
void TForm1::TalkClick() { Speak->Click(); }

void TForm1::SpeakClick() { engine_.AnswerPhrase(); }

// T3 and T10 switch themselves off after one tick, so they must be armed again here to repeat the
// count and the greeting for the new dialogue.
void TForm1::N2Click() {
    engine_.NewDialogue();
    RE1->Clear();
    Input->SetText("");
    T3->SetEnabled(true);
    T7->SetEnabled(true);
    T10->SetEnabled(true);
}

// Takes the line from the pane and from the log together, so that the two stay in step.
void TForm1::CancelClick() {
    RE1->RemoveLastLine();
    engine_.DropLastLogLine();
    T7->SetEnabled(true);
}

void TForm1::N3Click() { Cancel->Click(); }

void TForm1::N4Click() { engine_.WriteLogTrailer(); }

// The About box opens with its history part closed.
void TForm1::N12Click() {
    Form3->SetHeight(TForm3::kShortHeight);
    OpenModalByHand(*this, *T1, *Form3);
}

void TForm1::N22Click() {
    OpenModalByHand(*this, *T1, *Form4);
    // This is the keyboard window's own timer, not the main window's T1 handed over above.
    Form4->T1->SetEnabled(true);
}

void TForm1::T2Timer() { engine_.SilenceTick(); }

void TForm1::T3Timer() {
    engine_.CountBase();
    T3->SetEnabled(false);
}

// Runs once per program run: unlike T3, it is not armed again by N2Click.
void TForm1::T8Timer() {
    engine_.CountExpressions();
    T8->SetEnabled(false);
}

void TForm1::T9Timer() { engine_.RemarkTick(); }

void TForm1::T10Timer() {
    engine_.SayGreeting();
    T10->SetEnabled(false);
}

void TForm1::T12Timer() {
    engine_.WriteLogHeader();
    T12->SetEnabled(false);
}

void TForm1::T13Timer() { engine_.FollowUpTick(); }

void TForm1::closeEvent(QCloseEvent* event) {
    // The search reaches the timers because BuildTimers makes each a child of the window.
    for (TTimer* timer : findChildren<TTimer*>()) timer->SetEnabled(false);
    event->accept();
    // The main window's closing ends the program, even beneath an error box.
    QCoreApplication::quit();
}

}  // namespace kolvar
