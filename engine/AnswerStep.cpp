// The answer step: takes the phrase, shows it, chooses the answer (repeat,
// censor, long phrase, knowledge base, generic reply with learning) and says
// it. A failure ends the step where it rose; what was done stays done.
#include "engine/BaseFiles.h"
#include "engine/Censor.h"
#include "engine/DialogueEngine.h"
#include "engine/KnowledgeLine.h"
#include "platform/Cp1251.h"
#include "platform/LineFile.h"

namespace kolvar {
namespace {

constexpr std::size_t kLongPhrase = 110;
constexpr std::size_t kShortestLearnedPhrase = 5;

// Two throws of six in which a long phrase is searched like any other.
bool LongPhraseTurn(int draw) { return draw != 2 && draw != 6; }

}  // namespace

void TDialogueEngine::AnswerPhrase() {
    random_.Reseed();
    state_.LearnDie = random_.Draw(1, 3);
    std::string taken = shell_.DialogueMode() == TDialogueMode::CpuCpu ? shell_.ExchangeLine0() : shell_.InputText();
    // An empty first line of the exchange file leaves nothing to answer.
    if (taken.empty()) return;
    state_.UserPhrase = std::move(taken);
    shell_.SetBusyCursor(true);
    state_.LineIndex = -1;
    state_.BranchKey.clear();
    state_.FollowUpPhrase.clear();
    const std::size_t rawLength = state_.UserPhrase.size();
    state_.UserPhrase = NormalizePhrase(state_.UserPhrase);
    OutputUserPhrase(state_.UserPhrase);
    FinishAnswer(ChooseAnswer(rawLength));
}

bool TDialogueEngine::ChooseAnswer(std::size_t rawLength) {
    if (EqualIgnoringCase(state_.UserPhrase, state_.LastUserPhrase)) {
        state_.CpuPhrase = PickLine(kRepeatRepliesFile);
        return true;
    }
    const TUpperPhrase phrase(state_.UserPhrase);
    if (CheckCensor(phrase)) {
        state_.CpuPhrase = PickLine(kCensorRepliesFile);
        CollectCensored(state_.UserPhrase);
        return false;
    }
    const bool noLearning = CheckNoLearning(phrase);
    if (LongPhraseTurn(random_.Draw(1, 6)) && state_.UserPhrase.size() >= kLongPhrase) {
        state_.CpuPhrase = PickLine(kLongPhraseRepliesFile);
        return true;
    }
    // One reading serves the searches and the learning.
    const std::shared_ptr<const TLineFile> base = files_.Load(kKnowledgeBaseFile);
    if (SearchKnowledgeBase(*base, phrase)) return false;
    PickGenericReply(*base, rawLength, noLearning);
    return true;
}

void TDialogueEngine::PickGenericReply(const TLineFile& base, std::size_t rawLength, bool noLearning) {
    const std::string_view repliesPath = state_.UserPhrase.back() == '?' ? kQuestionRepliesFile : kStatementRepliesFile;
    const std::shared_ptr<const TLineFile> replies = files_.Load(repliesPath);
    state_.CpuPhrase = PickLine(*replies);
    // A phrase holding a separator would forge lines of the files it joins.
    if (rawLength < kShortestLearnedPhrase || HoldsSeparator(state_.UserPhrase)) return;
    Learn(base, *replies, repliesPath, noLearning);
}

void TDialogueEngine::FinishAnswer(bool remarkPath) {
    state_.CpuPhrase = ApplyRepeatGuard(state_.CpuPhrase);
    OutputCpuPhrase(state_.CpuPhrase);
    if (!state_.FollowUpPhrase.empty() && random_.Draw(1, 2) == 1) shell_.ArmFollowUpTimer(true);
    shell_.SetBusyCursor(false);
    if (remarkPath) shell_.ArmRemarkTimer(state_.LearnDie == 1);
    if (shell_.DialogueMode() == TDialogueMode::CpuCpu) shell_.WriteExchangeFile(state_.CpuPhrase);
    state_.LastUserPhrase = state_.UserPhrase;
    state_.LastCpuPhrase = state_.CpuPhrase;
    shell_.ClearInputLine();
    ResetSilence();
}

}  // namespace kolvar
