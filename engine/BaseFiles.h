#pragma once
// The files under "Base" that the engine reads and writes, each named as its
// users open it: an error names the file as it was opened, and a few files are
// opened under two spellings.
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
inline constexpr std::string_view kSilencePhrasesFile = "Base\\Pause.Dat";
inline constexpr std::string_view kRemarksFile = "Base\\AI.dat";
inline constexpr std::string_view kGreetingsFile = "Base\\Begin.dat";
inline constexpr std::string_view kRepeatRemarksFile = "Base\\CPUpvt.dat";

// The window's creation and the log header open the knowledge base so.
inline constexpr std::string_view kKnowledgeBaseFileAtStart = "Base\\Words.dat";

// Every list the program says phrases from, as the outgoing count opens them.
inline constexpr std::array<std::string_view, 9> kCountedPhraseLists = {
    "Base\\AI.Dat",     "Base\\Begin.Dat",    "Base\\CPUpvt.Dat",    kLongPhraseRepliesFile, kSilencePhrasesFile,
    kRepeatRepliesFile, kQuestionRepliesFile, kStatementRepliesFile, kCensorRepliesFile,
};

// Those the engine replaces: learning, the censor's collection and the log.
inline constexpr std::array kSavedBaseFiles = {kKnowledgeBaseFile, kQuestionRepliesFile, kStatementRepliesFile,
                                               kCollectionFile, kLogFile};

}  // namespace kolvar
