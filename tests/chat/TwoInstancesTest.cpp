// Two chat programs, each in a run folder of its own, on one exchange file
// in timer mode: each one's answers come to the other as its user's phrases,
// in the order they were said.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Cp1251.h"
#include "tests/support/TempFolder.h"

namespace kolvar {
namespace {
namespace fs = std::filesystem;

constexpr int kSeconds = 4;

struct TLogLine {
    bool user;
    std::string phrase;  // UTF-8
};

// The conversation in "Base\Log.dat": its USER and CPU lines.
std::vector<TLogLine> Conversation(const testing::TTempFolder& runs, const std::string& run) {
    std::vector<TLogLine> lines;
    for (const std::string& line : runs.ReadLines(run + "/Base/Log.dat")) {
        for (const auto& [speaker, user] : {std::pair{"USER:     ", true}, std::pair{"CPU:     ", false}})
            if (const std::size_t at = line.find(speaker); at != std::string::npos) {
                lines.push_back({user, line.substr(at + std::string(speaker).size())});
                break;
            }
    }
    return lines;
}

// The phrase as the answer step shows what was said: a point is added
// where it ends in no punctuation.
bool Heard(const std::string& phrase, const std::string& said) { return phrase == said || phrase == said + "."; }

// Sending every second from `phase` milliseconds into each second.
pid_t Start(const fs::path& folder, int phase) {
    const pid_t child = ::fork();
    if (child == 0) {
        fs::current_path(folder);
        const std::string seconds = std::to_string(kSeconds);
        const std::string at = std::to_string(phase);
        ::execl(KOLVAR_DRIVEN_INSTANCE, KOLVAR_DRIVEN_INSTANCE, seconds.c_str(), at.c_str(), nullptr);
        ::_exit(127);
    }
    return child;
}

// The answers in a conversation: the program lines that follow a user line.
// Only they reach the exchange file; unprompted phrases never do.
std::vector<std::string> Answers(const std::vector<TLogLine>& log) {
    std::vector<std::string> answers;
    for (std::size_t i = 1; i < log.size(); ++i)
        if (log[i - 1].user && !log[i].user) answers.push_back(log[i].phrase);
    return answers;
}

// Every user phrase of `own` is the partner's answer, in the partner's order,
// or, where the partner had not written since, its own answer before it.
void ExpectAnswersOf(const std::vector<TLogLine>& partner, const std::vector<TLogLine>& own, const char* who) {
    const std::vector<std::string> partnerSaid = Answers(partner);
    std::size_t next = 0;
    int fromPartner = 0;
    std::string ownLast = "Привет.";  // the seed
    for (std::size_t i = 0; i < own.size(); ++i) {
        const TLogLine& line = own[i];
        if (!line.user) {
            if (i > 0 && own[i - 1].user) ownLast = line.phrase;
            continue;
        }
        const auto found = std::find_if(partnerSaid.begin() + static_cast<std::ptrdiff_t>(next), partnerSaid.end(),
                                        [&](const std::string& said) { return Heard(line.phrase, said); });
        if (found != partnerSaid.end()) {
            next = static_cast<std::size_t>(found - partnerSaid.begin()) + 1;
            ++fromPartner;
        } else {
            EXPECT_TRUE(Heard(line.phrase, ownLast))
                << who << ": \"" << line.phrase << "\" is neither the partner's next answer nor its own last";
        }
    }
    EXPECT_GE(fromPartner, 2) << who;
}

TEST(TwoChatPrograms, AnswerEachOtherThroughOneExchangeFile) {
    testing::TTempFolder runs;
    const fs::path exchange = runs.Path() / "Shared" / "Txt.Dat";
    runs.WriteLines("Shared/Txt.Dat", {"привет"});
    for (const char* run : {"A", "B"}) {
        fs::copy(KOLVAR_DATA_FOLDER, runs.Path() / run, fs::copy_options::recursive);
        std::vector<std::string> config;
        for (const std::string& line : runs.ReadLines(std::string(run) + "/Config.ini"))
            config.push_back(line.starts_with("Adres=") ? "Adres=" + exchange.string() : line);
        runs.WriteLines(std::string(run) + "/Config.ini", config);
    }
    // Half a second apart, so each reads what the other wrote last.
    const pid_t a = Start(runs.Path() / "A", 0);
    const pid_t b = Start(runs.Path() / "B", 500);
    for (pid_t child : {a, b}) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    const std::vector<TLogLine> logA = Conversation(runs, "A");
    const std::vector<TLogLine> logB = Conversation(runs, "B");
    ExpectAnswersOf(logB, logA, "A");
    ExpectAnswersOf(logA, logB, "B");
}

}  // namespace
}  // namespace kolvar
