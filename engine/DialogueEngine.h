#pragma once
// The dialogue engine: answers phrases, learns, speaks on its own, keeps the
// conversation log and counts the knowledge base. It reaches the window only
// through TDialogueShell.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DialogueShell.h"
#include "engine/DialogueState.h"
#include "platform/Clock.h"
#include "platform/LineFileStore.h"
#include "platform/Random.h"

namespace kolvar {

class TUpperPhrase;

class TDialogueEngine {
public:
    TDialogueEngine(TDialogueShell& shell, TRandom& random, const TClock& clock);

    // Commands and timer ticks of the window.
    void AnswerPhrase();
    void SilenceTick();
    void RemarkTick();
    void SayGreeting();
    void FollowUpTick();
    void CountBase();
    void CountExpressions();
    void WriteLogHeader();
    void WriteLogTrailer();
    void NewDialogue();
    void DropLastLogLine();

    // Steps shared by several operations.
    static std::string NormalizePhrase(const std::string& phrase);
    void OutputUserPhrase(const std::string& phrase);
    void OutputCpuPhrase(const std::string& phrase);
    std::string ApplyRepeatGuard(const std::string& phrase);
    void ResetSilence() { state_.SilenceTicks = 0; }
    void FinishAnswer(bool remarkPath);

    TDialogueState& State() { return state_; }
    const TDialogueState& State() const { return state_; }
    // The log buffer of the current conversation.
    const std::vector<std::string>& Log() const { return log_; }

private:
    std::string UserLogLine(const std::string& phrase) const;
    std::string CpuLogLine(const std::string& phrase) const;
    // A line of a phrase list drawn uniformly from firstIndex to its last line.
    std::string PickLine(std::string_view path, int firstIndex = 0);

    // The answer step's own steps (AnswerStep.cpp, KnowledgeSearch.cpp, Learning.cpp, Censor.cpp).
    enum class TBranchOutcome { Found, TopicEnds, EndOfFile };

    // The same pick from a list already read.
    std::string PickLine(const TLineFile& list, int firstIndex = 0);
    // Chooses CpuPhrase; true on the paths whose answer switches the remark timer.
    bool ChooseAnswer(std::size_t rawLength);
    void PickGenericReply(const TLineFile& base, std::size_t rawLength, bool noLearning);

    // True when a line answered: CpuPhrase, FollowUpPhrase and the open topic set.
    bool SearchKnowledgeBase(const TLineFile& base, const TUpperPhrase& phrase);
    TBranchOutcome SearchBranch(const TLineFile& base, const TUpperPhrase& phrase);
    bool SearchWholeKey(const TLineFile& base, const TUpperPhrase& phrase);
    bool SearchKeyWords(const TLineFile& base, const TUpperPhrase& phrase);
    void PickAnswer(std::string_view line);
    void ApplyEndMark(std::string_view line);

    // The learning steps share the answer step's one reading of each file.
    void Learn(const TLineFile& base, const TLineFile& replies, std::string_view repliesPath, bool noLearning);
    bool LearnReply(const TLineFile& replies, std::string_view repliesPath);
    bool LearnKey(const TLineFile& base, std::string& keyLine);
    void LearnAnswer(const TLineFile& base, std::string_view keyLine);

    TDialogueShell& shell_;
    TRandom& random_;
    const TClock& clock_;
    TDialogueState state_;
    std::vector<std::string> log_;
    // The Base files as last read: a step reads a file again only when it changed.
    TLineFileStore files_;
};

}  // namespace kolvar
