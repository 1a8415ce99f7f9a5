#pragma once
// The files under "Base" that the answer step reads and writes, named as it
// opens them.
#include <array>
#include <string_view>

namespace kolvar {

inline constexpr std::string_view kKnowledgeBaseFile = "Base\\Words.Dat";
inline constexpr std::string_view kQuestionRepliesFile = "Base\\W1.Dat";
inline constexpr std::string_view kStatementRepliesFile = "Base\\W2.Dat";
inline constexpr std::string_view kRepeatRepliesFile = "Base\\Povtor.Dat";
inline constexpr std::string_view kCensorRepliesFile = "Base\\X.Dat";
inline constexpr std::string_view kLongPhraseRepliesFile = "Base\\BigString.Dat";
inline constexpr std::string_view kCollectionFile = "Base\\Collection.Dat";
inline constexpr std::string_view kLogFile = "Base\\Log.dat";

// Those the engine replaces: learning, the censor's collection and the log.
inline constexpr std::array kSavedBaseFiles = {kKnowledgeBaseFile, kQuestionRepliesFile, kStatementRepliesFile,
                                               kCollectionFile, kLogFile};

}  // namespace kolvar
