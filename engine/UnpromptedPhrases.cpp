// Phrases the engine says on its own at the ticks of the window's timers:
// silence phrases, remarks, greetings and follow-ups. None is an answer, so
// none reaches the exchange file or becomes LastCpuPhrase.
#include "engine/BaseFiles.h"
#include "engine/DialogueEngine.h"
#include "platform/LineFile.h"

namespace kolvar {
namespace {

constexpr int kShortestSilence = 90;
constexpr int kLongestSilence = 120;
constexpr int kRemarkStep = 500;
constexpr int kRemarkDue = 1000;
constexpr int kFollowUpStep = 15;
constexpr int kShortestFollowUpInterval = 100;
constexpr int kFollowUpIntervalSpread = 999;

// A remark whose list keeps failing leaves the counter growing at every tick;
// stopping far above every threshold keeps it from overflowing while both
// tests keep their meaning (a remark is due only at exactly 1000, a follow-up
// at any value of at least its interval).
constexpr int kDelayCounterCap = 1'000'000;

void AddToDelayCounter(int& counter, int step) {
    if (counter <= kDelayCounterCap) counter += step;
}

}  // namespace

void TDialogueEngine::SilenceTick() {
    // Drawn anew at every tick, so a phrase becomes more likely the longer the silence.
    random_.Reseed();
    const int limit = random_.Draw(kShortestSilence, kLongestSilence);
    ++state_.SilenceTicks;
    if (state_.SilenceTicks < limit) return;
    state_.CpuPhrase = PickLine(kSilencePhrasesFile);
    state_.CpuPhrase = ApplyRepeatGuard(state_.CpuPhrase);
    // The sound comes last here, unlike an answer's.
    shell_.ShowCpuLine(state_.CpuPhrase);
    log_.push_back(CpuLogLine(state_.CpuPhrase));
    shell_.PlayCpuSound();
    ResetSilence();
}

void TDialogueEngine::RemarkTick() {
    AddToDelayCounter(state_.DelayCounter, kRemarkStep);
    if (state_.DelayCounter != kRemarkDue) return;
    shell_.SetBusyCursor(true);
    state_.CpuPhrase = PickLine(kRemarksFile, 1);  // line 0 is never a remark
    state_.CpuPhrase = ApplyRepeatGuard(state_.CpuPhrase);
    OutputCpuPhrase(state_.CpuPhrase);
    shell_.SetBusyCursor(false);
    state_.DelayCounter = 0;
    shell_.ArmRemarkTimer(false);
}

void TDialogueEngine::SayGreeting() {
    random_.Reseed();
    if (random_.Draw(1, 3) != 1) return;
    const std::shared_ptr<const TLineFile> greetingsKept = files_.Load(kGreetingsFile);
    const TLineFile& greetings = *greetingsKept;
    shell_.SetBusyCursor(true);
    // An empty list leaves an empty range, which the draw refuses.
    state_.CpuPhrase = std::string(greetings.Line(random_.Draw(0, static_cast<int>(greetings.Count()) - 1)));
    shell_.SetBusyCursor(false);
    OutputCpuPhrase(state_.CpuPhrase);  // a greeting is said as it stands, even when it repeats the last answer
}

void TDialogueEngine::FollowUpTick() {
    random_.Reseed();
    const int interval = kShortestFollowUpInterval + random_.Draw(0, kFollowUpIntervalSpread);
    shell_.SetFollowUpInterval(interval);
    AddToDelayCounter(state_.DelayCounter, kFollowUpStep);
    if (state_.DelayCounter < interval) return;
    // Whatever FollowUpPhrase holds now: a later answer may have replaced or emptied it.
    OutputCpuPhrase(state_.FollowUpPhrase);
    state_.DelayCounter = 0;
    shell_.ArmFollowUpTimer(false);
}

}  // namespace kolvar
