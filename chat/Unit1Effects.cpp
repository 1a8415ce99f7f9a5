// The start effect (T7): the window jumps about near the top-left corner of
// the screen and comes back to the desktop centre, all within one tick. The
// leave effect (T4): the window creeps up and left while it shrinks, with the
// closing sound, and the program exits at the 80th tick.
#include "chat/Unit1.h"
#include "platform/Cp1251.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DesktopCentre.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MediaPlayer.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WindowGeometry.h"
#include "settings/ConfigLayout.h"

namespace kolvar {
namespace {

constexpr int kFewestJumps = 125;
constexpr int kMostJumps = 250;
constexpr int kNearestJump = 95;
constexpr int kFarthestJump = 105;

constexpr int kCloseSoundFromTick = 10;
constexpr int kLeaveStepUp = 2;
constexpr int kLeaveStepLeft = 3;
constexpr int kLeaveStepNarrower = 10;
constexpr int kLeaveStepLower = 8;

}  // namespace

// A line 3 that cannot be read is reported by the tick that meets it; every
// later tick takes the effect as switched off, rather than failing again.
bool TForm1::StartEffectSwitchedOff() {
    if (startEffectUnreadable_) return true;
    startEffectUnreadable_ = true;
    const std::string value = ConfigFile.ValueAtLine(config_line::kSoundEffect.number);
    startEffectUnreadable_ = false;
    return UpperCase(value) == "NO";
}

void TForm1::SetTopMenusEnabled(bool enabled) {
    for (TMenuItem* menu : {N1, N5, N11}) menu->setEnabled(enabled);
}

// Uniform over least..most: draws from 1..most are thrown back below least.
int TForm1::DrawAtLeast(int least, int most) {
    int value = 0;
    do value = random_.Draw(1, most);
    while (value < least);
    return value;
}

void TForm1::T7Timer() {
    if (StartEffectSwitchedOff()) return;
    kolvar::SetBusyCursor(true);
    random_.Reseed();
    MP4->Play();
    Input->setReadOnly(true);
    SetTopMenusEnabled(false);
    N25->setEnabled(false);
    const int jumps = DrawAtLeast(kFewestJumps, kMostJumps);
    for (int jump = 0; jump < jumps; ++jump) {
        const int left = DrawAtLeast(kNearestJump, kFarthestJump);
        const int top = DrawAtLeast(kNearestJump, kFarthestJump);
        geometry_->SetTop(top);
        geometry_->SetLeft(left);
    }
    MoveToDesktopCentre(*this);
    Input->setReadOnly(false);
    SetTopMenusEnabled(true);
    T7->SetEnabled(false);
    T10->SetEnabled(true);
    N25->setEnabled(true);
    RE1->Clear();
    kolvar::SetBusyCursor(false);
}

// Tag counts the ticks of every leave effect of the run, so one that was
// stopped part way lets the next exit sooner. An exit that fails is reported
// once and stops the effect where it is; the next exit command tries again.
void TForm1::T4Timer() {
    ++Tag;
    if (Tag >= kLeaveTicks) {
        try {
            N4->Click();
        } catch (...) {
            T4->SetEnabled(false);
            throw;
        }
        T4->SetEnabled(false);
    }
    const QRect outer = geometry_->Outer();
    geometry_->SetTop(outer.top() - kLeaveStepUp);
    geometry_->SetLeft(outer.left() - kLeaveStepLeft);
    geometry_->SetWidth(outer.width() - kLeaveStepNarrower);
    geometry_->SetHeight(outer.height() - kLeaveStepLower);
    if (Tag >= kCloseSoundFromTick) MP6->Play();
}

}  // namespace kolvar
