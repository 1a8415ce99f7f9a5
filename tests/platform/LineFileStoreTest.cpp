// Readings kept between answer steps: a kept reading stands for its file only
// while nothing has written the file, whoever the writer and however fast.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/Errors.h"
#include "platform/LineFile.h"
#include "platform/LineFileStore.h"
#include "tests/support/TempFolder.h"

namespace kolvar {
namespace {
namespace fs = std::filesystem;

// Runs `write` in another process, as a second instance or an editor would.
template <typename TWrite>
void WriteFromAnotherProcess(TWrite write) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        write();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Each writer gives the file new bytes of the same size: only the stamp
// can tell the store that it changed.
struct TWriterRow {
    const char* name;
    void (*write)(const testing::TTempFolder& folder, const std::string& file);
};

void RenameReplace(const testing::TTempFolder&, const std::string& file) { SaveLines(file, {"B^new;"}); }

void RewriteInPlace(const testing::TTempFolder& folder, const std::string& file) {
    folder.WriteBytes(file, "B^new;\r\n");
}

// An editor that puts the old modification time back: the change time still moves.
void RewriteInPlaceKeepingTheTime(const testing::TTempFolder& folder, const std::string& file) {
    const fs::file_time_type modified = fs::last_write_time(file);
    folder.WriteBytes(file, "B^new;\r\n");
    fs::last_write_time(file, modified);
}

const TWriterRow kWriters[] = {
    {"rename-replace", RenameReplace},
    {"rewrite in place", RewriteInPlace},
    {"rewrite in place, modification time put back", RewriteInPlaceKeepingTheTime},
};

TEST(TLineFileStore, KeepsASettledReadingUntilAnotherProcessWritesTheFile) {
    testing::TTempFolder folder;
    for (const TWriterRow& row : kWriters) folder.WriteBytes(row.name, "A^old;\r\n");
    // Only times far enough behind the reading let it be kept.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    for (const TWriterRow& row : kWriters) {
        TLineFileStore store;
        const std::shared_ptr<const TLineFile> first = store.Load(row.name);
        ASSERT_TRUE(first->Settled()) << row.name;
        EXPECT_EQ(store.Load(row.name), first) << row.name << ": an unchanged file is not read again";
        WriteFromAnotherProcess([&] { row.write(folder, row.name); });
        const std::shared_ptr<const TLineFile> next = store.Load(row.name);
        ASSERT_EQ(next->Count(), 1u) << row.name;
        EXPECT_EQ(next->Line(0), "B^new;") << row.name;
        EXPECT_EQ(first->Line(0), "A^old;") << row.name << ": a reading still held stays as it was";
    }
}

TEST(TLineFileStore, ReadsAFreshFileAgainEvenWhenItsStampLooksTheSame) {
    testing::TTempFolder folder;
    for (const TWriterRow& row : kWriters) {
        folder.WriteBytes(row.name, "A^old;\r\n");
        TLineFileStore store;
        EXPECT_FALSE(store.Load(row.name)->Settled()) << row.name;
        // Within one tick of a coarse file-system clock the times may not move.
        row.write(folder, row.name);
        EXPECT_EQ(store.Load(row.name)->Line(0), "B^new;") << row.name;
    }
}

TEST(TLineFileStore, AFileThatVanishedRaisesTheOpenErrorAndComesBackWhenItDoes) {
    testing::TTempFolder folder;
    folder.WriteBytes("Base/W1.Dat", "a\r\n");
    TLineFileStore store;
    EXPECT_EQ(store.Load("Base\\W1.Dat")->Count(), 1u);
    fs::remove("Base/W1.Dat");
    EXPECT_THROW(store.Load("Base\\W1.Dat"), EFileOpenError);
    folder.WriteBytes("Base/w1.dat", "b\r\nc\r\n");
    EXPECT_EQ(store.Load("Base\\W1.Dat")->Count(), 2u) << "found again under another spelling";
}

}  // namespace
}  // namespace kolvar
