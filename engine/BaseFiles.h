#pragma once
// The files under "Base" that the answer step reads and writes, named as it
// opens them, and the one way it adds a line to one of them.
#include <string_view>

namespace kolvar {

class TLineFile;

inline constexpr std::string_view kKnowledgeBaseFile = "Base\\Words.Dat";
inline constexpr std::string_view kQuestionRepliesFile = "Base\\W1.Dat";
inline constexpr std::string_view kStatementRepliesFile = "Base\\W2.Dat";
inline constexpr std::string_view kRepeatRepliesFile = "Base\\Povtor.Dat";
inline constexpr std::string_view kCensorRepliesFile = "Base\\X.Dat";
inline constexpr std::string_view kLongPhraseRepliesFile = "Base\\BigString.Dat";
inline constexpr std::string_view kCollectionFile = "Base\\Collection.Dat";

// Adds `line` after the last line of `loaded`, read from `path`, by
// rewriting the file whole through a temporary file. Never appended in
// place: a second instance reading the file meanwhile could see the line half
// written and would store the torn line with its next save.
void AppendLastLine(std::string_view path, const TLineFile& loaded, std::string_view line);

}  // namespace kolvar
