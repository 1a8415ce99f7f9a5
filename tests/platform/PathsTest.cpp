/*
 * Checks how ResolvePath turns a path written with backslashes, drive letters or cp1251 letters
 * into one on the local disk. The first two tests create real files under a temporary current
 * directory, because relative names are matched against what the folders hold. The drive letter
 * test creates no file: it changes XDG_DATA_HOME and HOME and compares the resulting paths alone.
 */
#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/Cp1251.h"
#include "platform/Paths.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace kolvar {
namespace {
namespace fs = std::filesystem;

TEST(ResolvePath, MatchesEachComponentExactlyFirstThenWithoutCase) {
    testing::TTempFolder folder;
    folder.WriteBytes("Base/Words.Dat", "");
    // This pair needs a case-sensitive file system; it shows that a lookup ignoring case is tried
    // only after the exact one.
    folder.WriteBytes("Base/AI.dat", "");
    folder.WriteBytes("Base/ai.DAT", "");
    EXPECT_EQ(ResolvePath("Base\\Words.Dat"), fs::path("Base/Words.Dat"));
    EXPECT_EQ(ResolvePath("BASE\\words.dat"), fs::path("Base/Words.Dat"));
    EXPECT_EQ(ResolvePath("Base/Words.Dat"), fs::path("Base/Words.Dat"));
    EXPECT_EQ(ResolvePath("Base\\ai.DAT"), fs::path("Base/ai.DAT")) << "an exact match wins";
    EXPECT_EQ(ResolvePath("Base\\New.Dat"), fs::path("Base/New.Dat")) << "a new name keeps its spelling";
    // The leading dot component goes, but Base/.. stays: the path is not collapsed.
    EXPECT_EQ(ResolvePath(".\\Base\\..\\Base\\Words.Dat"), fs::path("Base/../Base/Words.Dat"));
}

TEST(ResolvePath, MatchesCyrillicNamesWithoutCase) {
    testing::TTempFolder folder;
    folder.WriteBytes("Мои файлы/Обмен.txt", "");
    EXPECT_EQ(ResolvePath(Utf8ToCp1251("мои ФАЙЛЫ\\обмен.TXT")), fs::path("Мои файлы/Обмен.txt"));
}

TEST(ResolvePath, DriveLettersLieUnderTheUsersDataFolderAndAbsolutePathsAsTheyAre) {
    // Read from the user database, so it does not change with the HOME set below.
    const fs::path database = getpwuid(getuid())->pw_dir;
    const struct {
        const char* name;
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        fs::path drives;
    } cases[] = {
        {"an absolute XDG_DATA_HOME", "/x/data", "/h", "/x/data/kolvar/drives"},
        {"an empty XDG_DATA_HOME is ignored", "", "/h", "/h/.local/share/kolvar/drives"},
        {"a relative XDG_DATA_HOME is ignored", "x/data", "/h", "/h/.local/share/kolvar/drives"},
        {"without XDG_DATA_HOME, HOME", std::nullopt, "/h", "/h/.local/share/kolvar/drives"},
        {"an empty HOME is ignored", std::nullopt, "", database / ".local/share/kolvar/drives"},
        {"without either, the user database", std::nullopt, std::nullopt, database / ".local/share/kolvar/drives"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so its destructor restores both variables before the next row.
        testing::TScopedEnvironment environment;
        environment.Set("XDG_DATA_HOME", c.dataHome);
        environment.Set("HOME", c.home);
        EXPECT_EQ(ResolvePath("D:\\Txt.Dat"), c.drives / "d/Txt.Dat");
        EXPECT_EQ(ResolvePath("c:/x/y.txt"), c.drives / "c/x/y.txt");
        EXPECT_EQ(ResolvePath("/tmp"), fs::path("/tmp"));
    }
}

}  // namespace
}  // namespace kolvar
