// Learning from a phrase that nothing matched: it joins the generic replies,
// becomes a bare key, and becomes an answer under the key of the program's
// previous answer.
#include <algorithm>

#include "engine/BaseFiles.h"
#include "engine/DialogueEngine.h"
#include "engine/KnowledgeLine.h"
#include "platform/Cp1251.h"
#include "platform/LineFile.h"

namespace kolvar {
namespace {

std::string WithoutPunctuation(std::string_view phrase) {
    std::string kept;
    std::copy_if(phrase.begin(), phrase.end(), std::back_inserter(kept),
                 [](char c) { return c != ',' && c != '.' && c != '!' && c != '?'; });
    return kept;
}

// The end of the topic that the main line at `index` opens: the next main line.
std::size_t TopicEnd(const std::vector<std::string_view>& lines, std::size_t index) {
    std::size_t end = index + 1;
    while (end < lines.size() && !IsMainLine(lines[end])) ++end;
    return end;
}

}  // namespace

void TDialogueEngine::Learn(const TLineFile& base, const TLineFile& replies, std::string_view repliesPath,
                            bool noLearning) {
    if (!noLearning && !LearnReply(replies, repliesPath)) return;
    std::string keyLine;
    if (!LearnKey(base, keyLine)) return;
    LearnAnswer(base, keyLine);
}

bool TDialogueEngine::LearnReply(const TLineFile& replies, std::string_view repliesPath) {
    // Line 0 may be a heading: it does not count as the phrase.
    for (std::size_t i = 1; i < replies.Count(); ++i)
        if (replies.Lines()[i] == state_.UserPhrase) return true;
    if (state_.CpuPhrase.empty()) return false;
    // The reply, not the phrase, decides where the phrase goes.
    const std::string_view target =
        state_.CpuPhrase.find('?') != std::string::npos ? kQuestionRepliesFile : kStatementRepliesFile;
    if (target == repliesPath) {
        AppendLastLine(target, replies, state_.UserPhrase);
    } else {
        AppendLastLine(target, *files_.Load(target), state_.UserPhrase);
    }
    return true;
}

bool TDialogueEngine::LearnKey(const TLineFile& base, std::string& keyLine) {
    const std::string key = UpperCase(WithoutPunctuation(state_.UserPhrase));
    const std::vector<std::string_view>& lines = base.Lines();
    if (std::any_of(lines.begin(), lines.end(), [&key](std::string_view line) { return HasLineKey(line, key); }))
        return false;
    keyLine = key + "^";
    AppendLastLine(kKnowledgeBaseFile, base, keyLine);
    return true;
}

void TDialogueEngine::LearnAnswer(const TLineFile& base, std::string_view keyLine) {
    if ((state_.LearnDie != 2 && state_.LearnDie != 3) || state_.LastCpuPhrase.empty()) return;
    state_.LastCpuKey = WithoutPunctuation(state_.LastCpuPhrase);
    const std::string key = UpperCase(state_.LastCpuKey);
    // The file as LearnKey left it: this reading with the key line appended.
    std::vector<std::string_view> lines = base.Lines();
    lines.push_back(keyLine);
    // Line 0 is never extended.
    const auto found =
        std::find_if(lines.begin() + 1, lines.end(), [&key](std::string_view line) { return HasLineKey(line, key); });
    if (found == lines.end()) return;
    const std::size_t index = static_cast<std::size_t>(found - lines.begin());
    state_.LineIndex = static_cast<int>(index);
    const std::string extended = WithNewAnswer(lines[index], state_.UserPhrase);
    if (IsMainLine(lines[index])) {
        // The lines taught last stand last; the topic's branch lines go along.
        const std::size_t topicEnd = TopicEnd(lines, index);
        std::rotate(lines.begin() + static_cast<std::ptrdiff_t>(index),
                    lines.begin() + static_cast<std::ptrdiff_t>(topicEnd), lines.end());
        lines[lines.size() - (topicEnd - index)] = extended;
    } else {
        // Moved alone, a branch line would leave its topic: it grows in place.
        lines[index] = extended;
    }
    SaveLines(kKnowledgeBaseFile, lines);
}

}  // namespace kolvar
