#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/Errors.h"
#include "settings/ConfigFile.h"
#include "settings/StyleText.h"
#include "tests/support/TempFolder.h"

namespace kolvar {
namespace {

class ConfigFileTest : public ::testing::Test {
protected:
    testing::TTempFolder folder;
};

TEST_F(ConfigFileTest, ValueAtLineIsTheTextAfterTheFirstEqualsOrTheWholeLine) {
    folder.WriteBytes("Config.ini", "[Settings]\nColour main background= 255\n65280\nAdres=C:\\a=b.txt");
    TConfigFile config;
    config.Load();
    EXPECT_EQ(config.ValueAtLine(1), "[Settings]");
    EXPECT_EQ(config.ValueAtLine(2), " 255");
    EXPECT_EQ(config.ValueAtLine(3), "65280");
    EXPECT_EQ(config.ValueAtLine(4), "C:\\a=b.txt");
    EXPECT_THROW(config.ValueAtLine(5), EListIndexError);
}

TEST_F(ConfigFileTest, AnEmptyCopyReadsEmptyTextAtEveryLine) {
    TConfigFile config;
    EXPECT_THROW(config.Load(), EFileOpenError);
    EXPECT_EQ(config.ValueAtLine(3), "");
    EXPECT_EQ(config.ValueAtLine(31), "");
    folder.WriteBytes("Config.ini", "");
    config.Load();
    EXPECT_EQ(config.ValueAtLine(7), "");
}

TEST_F(ConfigFileTest, SetByKeyReplacesTheFirstMatchingLineInPlaceOrAppends) {
    folder.WriteBytes("Config.ini",
                      "colour main BACKGROUND=1\r\nColour main background=2\r\n65280\r\nAdres=D:\\Txt.Dat\r\n");
    TConfigFile config;
    config.Load();
    config.SetValue("Colour main background", "255");
    config.SetValue("Colour background fields output Strings", "0");
    config.SetValue("Adres", "");
    config.Save();
    EXPECT_EQ(folder.ReadBytes("Config.ini"),
              "Colour main background=255\r\nColour main background=2\r\n65280\r\nAdres=\r\n"
              "Colour background fields output Strings=0\r\n");
}

TEST_F(ConfigFileTest, SaveWritesCrLfAfterEveryLineOfTheCopy) {
    folder.WriteBytes("Config.ini", "a=1\nb=2\rc");
    TConfigFile config;
    config.Load();
    config.Save();
    EXPECT_EQ(folder.ReadBytes("Config.ini"), "a=1\r\nb=2\r\nc\r\n");
}

TEST_F(ConfigFileTest, SaveFromACopyThatWasNeverLoadedNeverCostsTheFileItsLines) {
    TConfigFile config;
    EXPECT_THROW(config.Load(), EFileOpenError);
    config.SetValue("Adres", "D:\\Txt.Dat");
    folder.WriteBytes("Config.ini", "x=1\r\ny=2\r\n");  // appeared after the failed load
    EXPECT_THROW(config.Save(), EFileCreateError);
    EXPECT_EQ(folder.ReadBytes("Config.ini"), "x=1\r\ny=2\r\n");

    std::filesystem::remove("Config.ini");
    config.Save();
    EXPECT_EQ(folder.ReadBytes("Config.ini"), "Adres=D:\\Txt.Dat\r\n");
}

TEST_F(ConfigFileTest, StoreValueChangesOnlyItsKeyInTheFileAsItIsOnDiskNow) {
    folder.WriteBytes("Config.ini", "Colour main background=1\r\nAdres=D:\\Txt.Dat\r\n");
    TConfigFile config;
    config.Load();
    folder.WriteBytes("Config.ini", "Colour main background=255\nAdres=D:\\Txt.Dat\nExtra=1\n");  // the other program saved
    config.StoreValue("Adres", "E:\\Talk.txt");
    EXPECT_EQ(folder.ReadBytes("Config.ini"), "Colour main background=255\r\nAdres=E:\\Talk.txt\r\nExtra=1\r\n");
    EXPECT_EQ(config.ValueAtLine(1), "1");  // the copy keeps what it loaded
    EXPECT_EQ(config.ValueAtLine(2), "E:\\Talk.txt");

    std::filesystem::remove("Config.ini");
    config.StoreValue("Adres", "");
    EXPECT_EQ(folder.ReadBytes("Config.ini"), "Adres=\r\n");
}

TEST_F(ConfigFileTest, StoreValueNeverOverwritesAFileItCannotRead) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    folder.WriteBytes("Config.ini", "a=1\r\n");
    std::filesystem::permissions("Config.ini", std::filesystem::perms::none);
    TConfigFile config;
    EXPECT_THROW(config.StoreValue("a", "2"), EFileOpenError);
    std::filesystem::permissions("Config.ini", std::filesystem::perms::owner_all);
    EXPECT_EQ(folder.ReadBytes("Config.ini"), "a=1\r\n");
    EXPECT_EQ(config.ValueAtLine(1), "2");
}

TEST_F(ConfigFileTest, ResaveWritesTheFileAsItIsOnDiskNowAndNeverTheCopy) {
    folder.WriteBytes("Config.ini", "Colour main background=1\r\nAdres=D:\\Txt.Dat\r\n");
    TConfigFile config;
    config.Load();
    config.SetValue("Colour main background", "255");                         // in the copy only
    folder.WriteBytes("Config.ini", "Colour main background=1\nAdres=E:\\Talk.txt");  // the other program saved
    config.Resave();
    EXPECT_EQ(folder.ReadBytes("Config.ini"), "Colour main background=1\r\nAdres=E:\\Talk.txt\r\n");

    std::filesystem::remove("Config.ini");
    config.Resave();
    EXPECT_TRUE(std::filesystem::exists("Config.ini"));
    EXPECT_EQ(folder.ReadBytes("Config.ini"), "");
}

TEST_F(ConfigFileTest, ResaveNeverOverwritesAFileItCannotRead) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    folder.WriteBytes("Config.ini", "a=1\n");
    std::filesystem::permissions("Config.ini", std::filesystem::perms::none);
    EXPECT_THROW(TConfigFile().Resave(), EFileOpenError);
    std::filesystem::permissions("Config.ini", std::filesystem::perms::owner_all);
    EXPECT_EQ(folder.ReadBytes("Config.ini"), "a=1\n");
}

TEST(StyleText, RecognisesFourStylesWithoutRegardToCase) {
    struct Row {
        const char* text;
        std::optional<TFontStyle> style;
    };
    const Row rows[] = {
        {"[]", TFontStyle{false, false}},
        {"[fsBold]", TFontStyle{true, false}},
        {"[FSBOLD]", TFontStyle{true, false}},
        {"[fsbold]", TFontStyle{true, false}},
        {"[fsItalic]", TFontStyle{false, true}},
        {"[fsBold,fsItalic]", TFontStyle{true, true}},
        {"[fsItalic,fsBold]", std::nullopt},
        {"[fsBold] ", std::nullopt},
        {"[fsUnderLine]", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(ParseStyleText(row.text), row.style) << '"' << row.text << '"';
}

TEST(StyleText, WritesEachStyleInTheFormItIsReadBack) {
    struct Row {
        TFontStyle style;
        const char* text;
    };
    const Row rows[] = {
        {{false, false}, "[]"},
        {{true, false}, "[fsBold]"},
        {{false, true}, "[fsItalic]"},
        {{true, true}, "[fsBold,fsItalic]"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(StyleTextOf(row.style), row.text);
        EXPECT_EQ(ParseStyleText(StyleTextOf(row.style)), row.style) << row.text;
    }
}

}  // namespace
}  // namespace kolvar
