// The knowledge-base search: the branch lines of the open topic first, then
// whole keys, then key words; the first line in file order that fits answers.
#include "engine/DialogueEngine.h"
#include "engine/KnowledgeLine.h"
#include "platform/LineFile.h"

namespace kolvar {
namespace {

// The index of the first line that fits, or -1.
int FirstFitting(const TLineFile& base, const TUpperPhrase& phrase,
                 bool (*fits)(const TUpperPhrase&, std::string_view)) {
    const std::vector<std::string_view>& lines = base.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (fits(phrase, lines[i])) return static_cast<int>(i);
    return -1;
}

}  // namespace

bool TDialogueEngine::SearchKnowledgeBase(const TLineFile& base, const TUpperPhrase& phrase) {
    if (state_.BranchDepth >= 1) {
        const TBranchOutcome outcome = SearchBranch(base, phrase);
        if (outcome == TBranchOutcome::Found) {
            // A branch answer, with a follow-up or without, leaves the leave timer alone.
            PickAnswer(base.Line(state_.TopicLine));
            return true;
        }
        if (outcome == TBranchOutcome::EndOfFile) return false;
    }
    if (!SearchWholeKey(base, phrase) && !SearchKeyWords(base, phrase)) return false;
    const std::string_view line = base.Line(state_.LineIndex);
    state_.TopicLine = state_.LineIndex;
    PickAnswer(line);
    ApplyEndMark(line);
    return true;
}

TDialogueEngine::TBranchOutcome TDialogueEngine::SearchBranch(const TLineFile& base, const TUpperPhrase& phrase) {
    const int count = static_cast<int>(base.Count());
    for (;;) {
        ++state_.TopicLine;
        if (state_.TopicLine >= count) {
            state_.BranchDepth = 0;
            return TBranchOutcome::EndOfFile;
        }
        const std::string_view line = base.Line(state_.TopicLine);
        if (IsMainLine(line)) {
            state_.BranchDepth = 0;
            return TBranchOutcome::TopicEnds;
        }
        // Lines of other depths belong to the topic too: the scan goes on past them.
        state_.LineDepth = LineDepth(line);
        if (state_.LineDepth != state_.BranchDepth || !IsAnswerLine(line)) continue;
        state_.BranchKey = KeyWithoutDepthMarks(line);
        if (ScanPattern(phrase, state_.BranchKey)) return TBranchOutcome::Found;
    }
}

bool TDialogueEngine::SearchWholeKey(const TLineFile& base, const TUpperPhrase& phrase) {
    state_.LineIndex = FirstFitting(base, phrase, FitsWholeKey);
    return state_.LineIndex >= 0;
}

bool TDialogueEngine::SearchKeyWords(const TLineFile& base, const TUpperPhrase& phrase) {
    state_.LineIndex = FirstFitting(base, phrase, FitsKeyWords);
    return state_.LineIndex >= 0;
}

void TDialogueEngine::PickAnswer(std::string_view line) {
    state_.AnswerNo = 1 + random_.Draw(0, AnswerCount(line) - 1);
    ++state_.BranchDepth;
    const TAnswer answer = AnswerOf(line, state_.AnswerNo);
    state_.CpuPhrase = answer.said;
    if (answer.hasFollowUp) {
        shell_.SetBusyCursor(true);
        state_.FollowUpPhrase = answer.followUp;
        shell_.SetBusyCursor(false);
    }
}

void TDialogueEngine::ApplyEndMark(std::string_view line) { shell_.ArmLeaveTimer(HasEndMark(line)); }

}  // namespace kolvar
