#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/Cp1251.h"
#include "platform/Paths.h"
#include "tests/support/TempFolder.h"

namespace kolvar {
namespace {
namespace fs = std::filesystem;

TEST(ResolvePath, MatchesEachComponentExactlyFirstThenWithoutCase) {
    testing::TTempFolder folder;
    folder.WriteBytes("Base/Words.Dat", "");
    folder.WriteBytes("Base/AI.dat", "");
    folder.WriteBytes("Base/ai.DAT", "");
    EXPECT_EQ(ResolvePath("Base\\Words.Dat"), fs::path("Base/Words.Dat"));
    EXPECT_EQ(ResolvePath("BASE\\words.dat"), fs::path("Base/Words.Dat"));
    EXPECT_EQ(ResolvePath("Base/Words.Dat"), fs::path("Base/Words.Dat"));
    EXPECT_EQ(ResolvePath("Base\\ai.DAT"), fs::path("Base/ai.DAT")) << "an exact match wins";
    EXPECT_EQ(ResolvePath("Base\\New.Dat"), fs::path("Base/New.Dat")) << "a new name keeps its spelling";
    EXPECT_EQ(ResolvePath(".\\Base\\..\\Base\\Words.Dat"), fs::path("Base/../Base/Words.Dat"));
}

TEST(ResolvePath, MatchesCyrillicNamesWithoutCase) {
    testing::TTempFolder folder;
    folder.WriteBytes("Мои файлы/Обмен.txt", "");
    EXPECT_EQ(ResolvePath(Utf8ToCp1251("мои ФАЙЛЫ\\обмен.TXT")), fs::path("Мои файлы/Обмен.txt"));
}

TEST(ResolvePath, DriveLettersLieUnderThePerUserFolder) {
    const fs::path home = getpwuid(getuid())->pw_dir;
    EXPECT_EQ(ResolvePath("D:\\Txt.Dat"), home / ".local/share/kolvar/drives/d/Txt.Dat");
    EXPECT_EQ(ResolvePath("c:/x/y.txt"), home / ".local/share/kolvar/drives/c/x/y.txt");
    EXPECT_EQ(ResolvePath("/tmp"), fs::path("/tmp"));
}

}  // namespace
}  // namespace kolvar
