// Two instances of the program answer and learn in the same Base folder at
// the same time. A write may win over the other's, but after every step of
// either one every file of the base still reads by its form: no torn line,
// no mixed file, no file missing for a moment.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/DialogueEngine.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/LineFile.h"
#include "platform/Random.h"
#include "tests/crash/BaseGrammar.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/TempFolder.h"

namespace kolvar {
namespace {

constexpr int kInstances = 2;
constexpr int kPhrasesPerInstance = 2500;

// What one instance saw, written to a report file for the test to read.
struct TInstanceReport {
    int steps = 0;
    int platformErrors = 0;
    int filesChecked = 0;
    int failures = 0;
    std::string firstFailure;
};

// The file as the next step reads it: each line of its form, the last one
// ended as a save ends it, so nothing was cut off in the middle.
std::string FileFault(std::string_view path, bool (*isLine)(std::string_view)) {
    const TLineFile file = TLineFile::Load(path);
    if (!file.EndsCanonically()) return std::string(path) + ": not ended by CR LF after its last line";
    for (std::size_t i = 0; i < file.Count(); ++i)
        if (!isLine(file.Lines()[i]))
            return std::string(path) + " line " + std::to_string(i) + ": " + std::string(file.Lines()[i]);
    return "";
}

bool IsCollectionLine(std::string_view line) { return line.starts_with(">>> "); }

void CheckBase(TInstanceReport& report) {
    const struct {
        std::string_view path;
        bool (*isLine)(std::string_view);
    } files[] = {
        {"Base\\Words.Dat", testing::IsKnowledgeLine},
        {"Base\\W1.Dat", testing::IsPhraseListLine},
        {"Base\\W2.Dat", testing::IsPhraseListLine},
        {"Base\\Collection.Dat", IsCollectionLine},
    };
    for (const auto& file : files) {
        ++report.filesChecked;
        std::string fault;
        try {
            fault = FileFault(file.path, file.isLine);
        } catch (const EPlatformError& error) {
            fault = error.what();
        }
        if (fault.empty()) continue;
        if (report.failures++ == 0) report.firstFailure = fault;
    }
}

// A phrase of one to four words from a small vocabulary, so that phrases
// repeat, keys are learned and replies come back as keys.
std::string RandomPhrase(std::mt19937& random) {
    static const char* const words[] = {"привет", "как",   "дела", "ты",  "кто", "хорошо", "сегодня", "погода",
                                        "я",      "думаю", "что",  "нет", "да",  "почему", "хам",     "зачем"};
    static const char* const ends[] = {"", ".", "?", "!", ","};
    std::uniform_int_distribution<int> count(1, 4), word(0, static_cast<int>(std::size(words)) - 1),
        end(0, static_cast<int>(std::size(ends)) - 1);
    std::string phrase;
    for (int i = count(random); i > 0; --i) phrase += std::string(phrase.empty() ? "" : " ") + words[word(random)];
    return Utf8ToCp1251(phrase + ends[end(random)]);
}

// One instance: its own engine, shell and system random on the shared folder.
// It starts when the test closes `startSignal`, so both run side by side.
[[noreturn]] void RunInstance(int startSignal, const std::string& reportPath) {
    char ignored;
    while (::read(startSignal, &ignored, 1) < 0 && errno == EINTR) {
    }
    TInstanceReport report;
    testing::TRecordingShell shell;
    const std::unique_ptr<TRandom> random = MakeSystemRandom();
    testing::TFixedClock clock;
    TDialogueEngine engine(shell, *random, clock);
    std::mt19937 phrases(std::random_device{}());
    for (; report.steps < kPhrasesPerInstance; ++report.steps) {
        shell.input = RandomPhrase(phrases);
        shell.calls.clear();
        try {
            engine.AnswerPhrase();
        } catch (const EPlatformError& error) {
            if (report.platformErrors++ == 0 && report.firstFailure.empty()) report.firstFailure = error.what();
        }
        CheckBase(report);
    }
    std::ofstream(reportPath) << report.steps << ' ' << report.platformErrors << ' ' << report.filesChecked << ' '
                              << report.failures << '\n'
                              << Cp1251ToUtf8(report.firstFailure) << '\n';
    ::_exit(0);
}

TInstanceReport ReadReport(const std::string& path) {
    TInstanceReport report;
    std::ifstream in(path);
    in >> report.steps >> report.platformErrors >> report.filesChecked >> report.failures >> std::ws;
    std::getline(in, report.firstFailure);
    return report;
}

// A small base of every file the answer step opens; W2.Dat holds a reply
// that is also a key, so learned answers come too.
void WriteBase(const testing::TTempFolder& folder) {
    folder.WriteLines("Base/Words.Dat", {"ПРИВЕТ^Здравствуй!;Привет!|Как дела?;", "_ХОРОШО^Вот и славно.;",
                                         "КАК ДЕЛА^Нормально.;", "ПОКА^До встречи.;@", "ТЫ КТО^Я программа.;"});
    folder.WriteLines("Base/W1.Dat", {"Вопросы", "А ты как думаешь?", "Почему ты спрашиваешь?"});
    folder.WriteLines("Base/W2.Dat", {"Ответы", "Понятно.", "Расскажи ещё.", "Ты кто?"});
    folder.WriteLines("Base/Povtor.Dat", {"Ты это уже говорил."});
    folder.WriteLines("Base/X.Dat", {"Не ругайся."});
    folder.WriteLines("Base/BigString.Dat", {"Слишком длинно."});
    folder.WriteLines("Base/CPUpvt.dat", {"Я повторяюсь."});
    folder.WriteLines("Base/Collection.Dat", {});
}

TEST(TwoInstances, EveryFileReadsByItsFormAfterEveryStepOfEither) {
    testing::TTempFolder folder;
    WriteBase(folder);
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> instances;
    for (int i = 0; i < kInstances; ++i) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(start[1]);
            RunInstance(start[0], "report-" + std::to_string(i));
        }
        instances.push_back(pid);
    }
    ::close(start[0]);
    ::close(start[1]);
    TInstanceReport total;
    for (int i = 0; i < kInstances; ++i) {
        int status = 0;
        ASSERT_EQ(::waitpid(instances[i], &status, 0), instances[i]);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "instance " << i << " did not finish";
        const TInstanceReport report = ReadReport("report-" + std::to_string(i));
        EXPECT_EQ(report.steps, kPhrasesPerInstance);
        EXPECT_EQ(report.platformErrors, 0) << "instance " << i << ": " << report.firstFailure;
        EXPECT_EQ(report.failures, 0) << "instance " << i << ": " << report.firstFailure;
        total.steps += report.steps;
        total.platformErrors += report.platformErrors;
        total.filesChecked += report.filesChecked;
        total.failures += report.failures;
    }
    CheckBase(total);
    EXPECT_EQ(total.failures, 0) << total.firstFailure;
    std::cout << "[ figures  ] " << kInstances << " instances, " << total.steps << " phrases answered, "
              << total.filesChecked << " files checked, " << total.failures << " failures, " << total.platformErrors
              << " errors; the base ends with " << TLineFile::Load("Base\\Words.Dat").Count() << " lines\n";
}

// A phrase of thousands of letters that no line answers, so that, when it is
// not taken for a long phrase, it is learned and its lines run across the
// file's pages.
constexpr int kLongPhrases = 1000;
std::string LongNewPhrase(std::mt19937& random) {
    const std::string letters = Utf8ToCp1251("абвз ");
    std::uniform_int_distribution<int> length(2000, 4000), letter(0, static_cast<int>(letters.size()) - 1);
    std::string phrase(static_cast<std::size_t>(length(random)), ' ');
    for (char& c : phrase) c = letters[static_cast<std::size_t>(letter(random))];
    return phrase;
}

TEST(TwoInstances, AReaderNeverSeesALearnedLineHalfWritten) {
    testing::TTempFolder folder;
    WriteBase(folder);
    const pid_t learner = ::fork();
    ASSERT_GE(learner, 0);
    if (learner == 0) {
        testing::TRecordingShell shell;
        const std::unique_ptr<TRandom> random = MakeSystemRandom();
        testing::TFixedClock clock;
        TDialogueEngine engine(shell, *random, clock);
        std::mt19937 phrases(std::random_device{}());
        try {
            for (int step = 0; step < kLongPhrases; ++step) {
                shell.input = LongNewPhrase(phrases);
                engine.AnswerPhrase();
            }
        } catch (const EPlatformError&) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int reads = 0;
    int torn = 0;
    int status = 0;
    while (::waitpid(learner, &status, WNOHANG) == 0) {
        for (const char* path : {"Base\\Words.Dat", "Base\\W2.Dat"}) {
            ++reads;
            torn += TLineFile::Load(path).EndsCanonically() ? 0 : 1;
        }
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    std::cout << "[ figures  ] " << reads << " reads while another instance answered " << kLongPhrases
              << " long phrases, " << torn << " saw a line half written\n";
}

}  // namespace
}  // namespace kolvar
