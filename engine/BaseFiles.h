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

// Adds `line` after the last line of `loaded`, read from `path`: appended
// when the file ends as a rewrite would leave it (the bytes are the same),
// else the file is rewritten whole, so a failed write never cuts it short.
void AppendLastLine(std::string_view path, const TLineFile& loaded, std::string_view line);

}  // namespace kolvar
