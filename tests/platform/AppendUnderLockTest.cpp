// A line appended in place while another process keeps reading the file:
// the append is one write under the folder's exclusive lock and every reading
// holds the shared lock, so no reading ever sees a line half written.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "platform/LineFile.h"
#include "platform/LineFileStore.h"
#include "tests/support/TempFolder.h"

namespace kolvar {
namespace {

constexpr int kAppends = 100;
// Far more than a page, so that an unlocked reader would catch the write part done.
const std::string kLine(128 * 1024, 'x');

ino_t InodeOf(const char* file) {
    struct stat info {};
    return ::stat(file, &info) == 0 ? info.st_ino : 0;
}

TEST(AppendLastLine, AReaderHoldingTheSharedLockNeverSeesAnAppendHalfWritten) {
    testing::TTempFolder folder;
    folder.WriteBytes("Base/Words.Dat", "A^b;\r\n");
    const ino_t inode = InodeOf("Base/Words.Dat");
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        TLineFileStore store;
        for (int i = 0; i < kAppends; ++i) AppendLastLine("Base\\Words.Dat", *store.Load("Base\\Words.Dat"), kLine);
        ::_exit(0);
    }
    int reads = 0;
    int torn = 0;
    int status = 0;
    std::size_t lastCount = 0;
    while (::waitpid(writer, &status, WNOHANG) == 0) {
        const TLineFile file = TLineFile::Load("Base\\Words.Dat");
        ++reads;
        bool whole = file.EndsCanonically();
        for (std::size_t i = 1; i < file.Count(); ++i) whole = whole && file.Lines()[i] == kLine;
        torn += whole ? 0 : 1;
        lastCount = file.Count();
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_EQ(TLineFile::Load("Base\\Words.Dat").Count(), 1u + kAppends);
    EXPECT_EQ(InodeOf("Base/Words.Dat"), inode) << "every line was appended, none by a rewrite";
    std::cout << "[ figures  ] " << reads << " reads while " << kAppends << " lines of " << kLine.size()
              << " bytes were appended (last read saw " << lastCount << " lines), " << torn << " torn\n";
}

}  // namespace
}  // namespace kolvar
