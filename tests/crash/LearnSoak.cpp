// A long soak, run by scripts/soak.sh and not by CI: learning steps on a large
// base killed with SIGKILL at random moments, at least --kills times. Each
// step appends the phrase to "Base\W2.Dat", appends its bare key to
// "Base\Words.Dat" and rewrites the base to move a line to its end with the
// phrase as a new answer. After every kill each file must be whole: its old
// bytes, or those of a step that went as far as it did. Prints the figures
// and ends with 1 when any file was torn.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/DialogueEngine.h"
#include "engine/KnowledgeLine.h"
#include "platform/Cp1251.h"
#include "platform/LineFile.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/TempFolder.h"

namespace kolvar {
namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// LearnDie 2, so that a step learns the answer too; the reply drawn is line 2.
class TLearningRandom : public TRandom {
public:
    void Reseed() override {}
    int Draw(int lo, int hi) override { return std::clamp(2, lo, hi); }
};

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBase(int lines) {
    fs::create_directories("Base");
    std::string words;
    for (int i = 0; i < lines; ++i)
        words += Utf8ToCp1251("КЛЮЧ ") + std::to_string(i) + "^" + Utf8ToCp1251("Ответ номер ") + std::to_string(i) +
                 ";\r\n";
    std::ofstream("Base/Words.Dat", std::ios::binary) << words;
    std::ofstream("Base/W1.Dat", std::ios::binary) << Utf8ToCp1251("Вопросы\r\nА ты?\r\nЗачем?\r\n");
    std::ofstream("Base/W2.Dat", std::ios::binary) << Utf8ToCp1251("Ответы\r\nЯсно.\r\nПонятно.\r\n");
}

// One learning step in a child process: `phrase`, written as the step leaves
// it, after the program said the key of the line "КЛЮЧ keyLine".
pid_t StartStep(const std::string& phrase, int keyLine) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    testing::TRecordingShell shell;
    TLearningRandom random;
    testing::TFixedClock clock;
    TDialogueEngine engine(shell, random, clock);
    engine.State().LastCpuPhrase = Utf8ToCp1251("ключ ") + std::to_string(keyLine) + ".";
    shell.input = phrase;
    try {
        engine.AnswerPhrase();
    } catch (...) {
        ::_exit(1);
    }
    ::_exit(engine.State().LineIndex > 0 ? 0 : 2);
}

// The bytes each file may hold after a step from `words` and `replies`: the
// old ones, the phrase appended, the key appended, the line moved.
struct TExpected {
    std::string words, wordsWithKey, wordsLearned;
    std::string replies, repliesWithPhrase;
};

TExpected Expect(const std::string& words, const std::string& replies, const std::string& phrase, int keyLine) {
    TExpected expected{words, {}, {}, replies, replies + phrase + "\r\n"};
    const std::string keyLineText = UpperCase(std::string_view(phrase).substr(0, phrase.size() - 1)) + "^";
    expected.wordsWithKey = words + keyLineText + "\r\n";
    // Every line is a main line, so the line moves alone; it is the first with the key.
    const TLineFile file = TLineFile::FromText(expected.wordsWithKey);
    const std::string key = Utf8ToCp1251("КЛЮЧ ") + std::to_string(keyLine);
    std::string moved;
    for (std::size_t i = 0; i < file.Count(); ++i) {
        if (moved.empty() && i > 0 && HasLineKey(file.Lines()[i], key)) {
            moved = WithNewAnswer(file.Lines()[i], phrase) + "\r\n";
            continue;
        }
        expected.wordsLearned.append(file.Lines()[i]).append("\r\n");
    }
    expected.wordsLearned += moved;
    return expected;
}

bool IsLeftover(const fs::path& file) { return file.filename().string().starts_with(".Words.Dat.tmp-"); }

// The size of the save's temporary file now, or -1 when there is none.
long TemporarySize() {
    for (const fs::directory_entry& entry : fs::directory_iterator("Base")) {
        std::error_code error;
        const auto size = fs::file_size(entry.path(), error);
        if (IsLeftover(entry.path()) && !error) return static_cast<long>(size);
    }
    return -1;
}

struct TFigures {
    int steps = 0, kills = 0, midWrite = 0, torn = 0;
    int wordsOld = 0, wordsWithKey = 0, wordsLearned = 0;
};

int Soak(int lines, int wantedKills, unsigned seed) {
    const testing::TTempFolder folder;
    WriteBase(lines);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> keyLines(1, lines - 1);
    std::string words = ReadWhole("Base/Words.Dat");
    std::string replies = ReadWhole("Base/W2.Dat");

    // One step run to its end sets the span over which the kills are spread.
    const Clock::time_point started = Clock::now();
    int status = 0;
    if (::waitpid(StartStep(Utf8ToCp1251("Первая мысль."), 1), &status, 0) < 0 || status != 0) return 2;
    const long stepMicroseconds = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started).count();
    words = ReadWhole("Base/Words.Dat");
    replies = ReadWhole("Base/W2.Dat");

    TFigures figures;
    for (int round = 0; figures.kills < wantedKills; ++round) {
        const std::string phrase = Utf8ToCp1251("Новая мысль номер ") + std::to_string(round) + ".";
        const int keyLine = keyLines(random);
        const TExpected expected = Expect(words, replies, phrase, keyLine);
        const pid_t pid = StartStep(phrase, keyLine);
        ++figures.steps;
        if (round % 2 == 0) {
            // Any moment of the step, from its first reading to after the rename.
            std::uniform_int_distribution<long> delay(0, stepMicroseconds * 13 / 10);
            std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        } else {
            // Part way through writing the rewrite's temporary file.
            std::uniform_int_distribution<long> size(1, static_cast<long>(expected.wordsLearned.size()) - 1);
            const long wanted = size(random);
            while (TemporarySize() < wanted && ::waitpid(pid, &status, WNOHANG) == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        if (::waitpid(pid, &status, WNOHANG) == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ++figures.kills;
            const long temporary = TemporarySize();
            figures.midWrite += temporary >= 0 && temporary < static_cast<long>(expected.wordsLearned.size()) ? 1 : 0;
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::cerr << "round " << round << ": the step failed\n";
            return 2;
        }
        words = ReadWhole("Base/Words.Dat");
        replies = ReadWhole("Base/W2.Dat");
        const bool wordsWhole =
            words == expected.words || words == expected.wordsWithKey || words == expected.wordsLearned;
        const bool repliesWhole = replies == expected.replies || replies == expected.repliesWithPhrase;
        figures.wordsOld += words == expected.words;
        figures.wordsWithKey += words == expected.wordsWithKey;
        figures.wordsLearned += words == expected.wordsLearned;
        if (!wordsWhole || !repliesWhole) {
            ++figures.torn;
            std::cerr << "round " << round << ": " << (wordsWhole ? "W2.Dat" : "Words.Dat") << " is torn\n";
            return 1;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator("Base"))
            if (IsLeftover(entry.path())) fs::remove(entry.path());
        if (figures.kills % 100 == 0 && figures.kills > 0 && !WIFEXITED(status))
            std::cerr << figures.kills << " kills so far\n";
    }
    std::cout << "soak of " << lines << " lines (" << words.size() / 1'000'000 << " MB), seed " << seed << ": "
              << figures.steps << " learning steps, " << figures.kills << " killed by SIGKILL, " << figures.midWrite
              << " of them with the rewrite's temporary file part written; Words.Dat afterwards: " << figures.wordsOld
              << " old, " << figures.wordsWithKey << " with the key appended, " << figures.wordsLearned
              << " fully learned; " << figures.torn << " files torn\n";
    return figures.torn == 0 ? 0 : 1;
}

}  // namespace
}  // namespace kolvar

int main(int argc, char** argv) {
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
    const int kills = argc > 2 ? std::atoi(argv[2]) : 1000;
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoll(argv[3])) : std::random_device{}();
    return kolvar::Soak(lines, kills, seed);
}
