#pragma once
// The engine's state kept from one phrase to the next.
#include <string>

namespace kolvar {

struct TDialogueState {
    std::string UserPhrase;
    std::string CpuPhrase;
    std::string LastUserPhrase;
    std::string LastCpuPhrase;
    std::string FollowUpPhrase;
    int BranchDepth = 0;
    int TopicLine = 0;
    int SilenceTicks = 0;
    int DelayCounter = 0;
    int LearnDie = 0;

    // Scratch of one answer step.
    std::string LastCpuKey;
    std::string BranchKey;
    int LineIndex = 0;
    int LineDepth = 0;
    int AnswerNo = 0;
};

}  // namespace kolvar
