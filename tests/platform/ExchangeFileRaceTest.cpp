// Two instances on one exchange file: one replaces the line while the other
// reads it. The reader must meet the old line or the new one, never an empty
// or half-written file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/Errors.h"
#include "platform/LineFile.h"
#include "tests/support/TempFolder.h"

namespace kolvar {
namespace {

TEST(ExchangeFileRace, AReaderNeverMeetsAnEmptyOrPartialLine) {
    // In memory where there is such a folder: what keeps the reader safe is
    // the rename, and 100 000 flushes to a disk take minutes.
    std::error_code error;
    const bool inMemory = std::filesystem::is_directory("/dev/shm", error);
    testing::TTempFolder folder(inMemory ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path());
    const std::string lines[] = {std::string(1000, 'a'), std::string(1000, 'b')};
    constexpr int kReplacements = 100000;
    SaveLines("Txt.Dat", {lines[1]});

    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        int status = 0;
        try {
            for (int i = 0; i < kReplacements; ++i) SaveLines("Txt.Dat", {lines[i % 2]});
        } catch (...) {
            status = 1;
        }
        ::_exit(status);
    }

    long reads = 0;
    long bad = 0;
    int status = 0;
    while (::waitpid(writer, &status, WNOHANG) == 0) {
        ++reads;
        try {
            const TLineFile file = TLineFile::Load("Txt.Dat");
            if (file.Count() != 1 || (file.Line(0) != lines[0] && file.Line(0) != lines[1])) ++bad;
        } catch (const EFileOpenError&) {
            ++bad;
        }
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the writer failed";
    EXPECT_EQ(bad, 0) << "of " << reads << " reads";
    EXPECT_GT(reads, 1000);
    RecordProperty("reads", std::to_string(reads));
}

}  // namespace
}  // namespace kolvar
