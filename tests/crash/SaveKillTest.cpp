// A rewrite of a knowledge base of a million lines, killed with SIGKILL at
// random moments: the file is always the whole old or the whole new content,
// and the temporary files a kill leaves behind are never read as the base.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/LineFile.h"
#include "platform/Paths.h"
#include "tests/support/TempFolder.h"

namespace kolvar {
namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kLines = 1'000'000;
constexpr int kKills = 40;
constexpr std::string_view kBase = "Base\\Words.Dat";
constexpr std::string_view kTemporaryPrefix = ".Words.Dat.tmp-";

// One content of the base: the bytes a save writes and the lines it is given.
struct TBaseContent {
    std::string bytes;
    std::vector<std::string_view> lines;
};

TBaseContent MakeContent(const std::string& utf8Answer) {
    const std::string key = Utf8ToCp1251("КЛЮЧ ");
    const std::string answer = Utf8ToCp1251(utf8Answer);
    TBaseContent content;
    std::vector<std::size_t> lengths;
    for (int i = 0; i < kLines; ++i) {
        const std::size_t start = content.bytes.size();
        content.bytes += key + std::to_string(i) + "^" + answer + std::to_string(i) + ";";
        lengths.push_back(content.bytes.size() - start);
        content.bytes += "\r\n";
    }
    std::size_t start = 0;
    for (const std::size_t length : lengths) {
        content.lines.emplace_back(content.bytes.data() + start, length);
        start += length + 2;
    }
    return content;
}

// Rewrites the base in a child process; the child ends with 0 after a save.
pid_t StartSave(const TBaseContent& content) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        try {
            SaveLines(kBase, content.lines);
            ::_exit(0);
        } catch (...) {
            ::_exit(1);
        }
    }
    return pid;
}

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(fs::file_size(file), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Names in Base other than the base itself.
std::vector<std::string> Leftovers() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator("Base"))
        if (entry.path().filename() != "Words.Dat") names.push_back(entry.path().filename().string());
    return names;
}

bool ChildEnded(pid_t pid, int& status) { return ::waitpid(pid, &status, WNOHANG) == pid; }

// Waits until the save's temporary file holds at least `bytes` bytes or the
// child has ended; true when it ended.
bool WaitForTemporarySize(pid_t pid, std::uintmax_t bytes, int& status) {
    for (;;) {
        if (ChildEnded(pid, status)) return true;
        for (const std::string& name : Leftovers()) {
            std::error_code error;
            if (fs::file_size(fs::path("Base") / name, error) >= bytes && !error) return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

// A later start names the base in either case and must never be given a
// leftover, which is hidden and only starts with the base's name.
void ExpectTheBaseResolvesToItself() {
    EXPECT_EQ(ResolvePath(kBase), fs::path("Base/Words.Dat"));
    EXPECT_EQ(ResolvePath("base\\words.dat"), fs::path("Base/Words.Dat"));
}

class SaveKilled : public ::testing::Test {
protected:
    SaveKilled() { fs::create_directory("Base"); }

    testing::TTempFolder folder_;
};

TEST_F(SaveKilled, TheBaseIsAlwaysTheWholeOldOrTheWholeNewContent) {
    const TBaseContent contents[2] = {MakeContent("Ответ "), MakeContent("Совсем другой, длинный ответ ")};
    SaveLines(kBase, contents[0].lines);
    int current = 0;

    // One save run to its end sets the span over which the kills are spread.
    const Clock::time_point started = Clock::now();
    int status = 0;
    ASSERT_GT(::waitpid(StartSave(contents[1]), &status, 0), 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
    current = 1;
    ASSERT_TRUE(ReadWhole("Base/Words.Dat") == contents[current].bytes);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int keptOld = 0;
    int leftovers = 0;
    int kills = 0;
    int killedWhileWriting = 0;
    for (int round = 0; round < kKills && !HasFailure(); ++round) {
        const TBaseContent& next = contents[1 - current];
        const pid_t pid = StartSave(next);
        ASSERT_GT(pid, 0);
        bool ended = false;
        if (round % 2 == 0) {
            // Any moment from before the first write to after the rename.
            std::uniform_int_distribution<long> delay(0, saveTime.count() * 13 / 10);
            std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
            ended = ChildEnded(pid, status);
        } else {
            // Part way through writing the temporary file.
            std::uniform_int_distribution<std::uintmax_t> size(1, next.bytes.size() - 1);
            ended = WaitForTemporarySize(pid, size(random), status);
            killedWhileWriting += ended ? 0 : 1;
        }
        if (!ended) {
            ++kills;
            ::kill(pid, SIGKILL);
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        }
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "kill " << round;

        const std::string bytes = ReadWhole("Base/Words.Dat");
        ASSERT_TRUE(bytes == next.bytes || bytes == contents[current].bytes)
            << "kill " << round << ": " << bytes.size() << " bytes, neither the old content nor the new";
        if (bytes == next.bytes)
            current = 1 - current;
        else
            ++keptOld;
        const std::vector<std::string> names = Leftovers();
        for (const std::string& name : names) {
            EXPECT_EQ(name.substr(0, kTemporaryPrefix.size()), kTemporaryPrefix);
            EXPECT_EQ(name.size(), kTemporaryPrefix.size() + 6) << name;
        }
        ExpectTheBaseResolvesToItself();
        leftovers += static_cast<int>(names.size());
        for (const std::string& name : names) fs::remove(fs::path("Base") / name);
    }
    std::cout << "[ figures  ] " << kKills << " saves of " << kLines << " lines, " << kills << " killed ("
              << killedWhileWriting << " with the temporary file part written): " << keptOld
              << " kept the old content, " << kKills - keptOld << " had the new; " << leftovers
              << " temporary files left behind\n";
}

TEST_F(SaveKilled, ALeftoverAloneIsNoBase) {
    folder_.WriteBytes("Base/.Words.Dat.tmp-Ab12Cd", "КЛЮЧ^Ответ;\r\n");
    EXPECT_EQ(ResolvePath(kBase), fs::path("Base/Words.Dat"));
    EXPECT_EQ(ResolvePath("base\\words.dat"), fs::path("Base/words.dat"));
    EXPECT_THROW(TLineFile::Load(kBase), EFileOpenError);
    const std::vector<std::string_view> lines = {"A^B;"};
    SaveLines(kBase, lines);
    EXPECT_EQ(folder_.ReadBytes("Base/Words.Dat"), "A^B;\r\n");
    EXPECT_EQ(TLineFile::Load("base\\words.dat").Line(0), "A^B;");
    EXPECT_EQ(folder_.ReadBytes("Base/.Words.Dat.tmp-Ab12Cd"), "КЛЮЧ^Ответ;\r\n");
}

}  // namespace
}  // namespace kolvar
