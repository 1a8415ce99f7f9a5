// The counts of the knowledge base shown in the status bar and the menu.
#include <algorithm>
#include <string_view>

#include "engine/BaseFiles.h"
#include "engine/DialogueEngine.h"
#include "engine/KnowledgeLine.h"
#include "platform/LineFile.h"

namespace kolvar {
namespace {

// Each ";" ends an answer and each "|" opens a follow-up: one phrase the program can say.
int AnswerAndFollowUpMarks(std::string_view line) {
    int marks = 0;
    for (const char c : line) marks += (c == ';') + (c == '|');  // no branch: the compiler makes vector code of it
    return marks;
}

}  // namespace

void TDialogueEngine::CountBase() {
    shell_.ShowLoadingState(true);
    const std::shared_ptr<const TLineFile> base = files_.Load(kKnowledgeBaseFile);
    const int branches = static_cast<int>(std::count_if(base->Lines().begin(), base->Lines().end(),
                                                        [](std::string_view line) { return !IsMainLine(line); }));
    // Every other line is a main line, an empty one included.
    shell_.ShowBaseCounts(static_cast<int>(base->Count()) - branches, branches);
    shell_.ShowLoadingState(false);
}

void TDialogueEngine::CountExpressions() {
    const std::shared_ptr<const TLineFile> base = files_.Load(kKnowledgeBaseFile);
    const int incoming = static_cast<int>(base->Count());
    shell_.ShowExpressionCounts(TExpressionItem::Incoming, incoming);
    int outgoing = 0;
    for (std::string_view list : kCountedPhraseLists) outgoing += static_cast<int>(files_.Load(list)->Count());
    // The first line's marks are not counted.
    for (std::size_t i = 1; i < base->Count(); ++i) outgoing += AnswerAndFollowUpMarks(base->Lines()[i]);
    shell_.ShowExpressionCounts(TExpressionItem::Outgoing, outgoing);
    shell_.ShowExpressionCounts(TExpressionItem::Total, incoming + outgoing);
}

}  // namespace kolvar
