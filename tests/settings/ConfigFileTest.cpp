/*
 * Checks TConfigFile against a real Config.ini in a temporary current directory, and the
 * conversion between font styles and their bracketed text. Load takes a copy of the file's lines;
 * SetValue changes that copy, StoreValue also saves, and Resave saves without a new change. A save
 * reads the disk again and merges in the keys set in this run, so the tests rewrite, delete or
 * lock the file between calls to tell the copy from the disk.
 */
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
    // Made before the test body runs, so the relative name Config.ini falls inside the temporary
    // folder.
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
    // With no lines in the copy, a number past the end gives empty text instead of
    // EListIndexError, whether the load failed or the file held no bytes.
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
    // An empty value keeps the line as "Adres=" and does not remove it.
    config.SetValue("Adres", "");
    const std::vector<std::string> expected = {"Colour main background=255", "Colour main background=2", "65280",
                                               "Adres=", "Colour background fields output Strings=0"};
    EXPECT_EQ(config.Lines(), expected);
    config.Resave();
    EXPECT_EQ(folder.ReadLines("Config.ini"), expected);
}

TEST_F(ConfigFileTest, ASaveEndsEveryLineWithCrLf) {
    // LF, a lone CR and the end of the text each end a line here, so three lines are read and the
    // last gains a line break.
    folder.WriteBytes("Config.ini", "a=1\nb=2\rc");
    TConfigFile config;
    config.Load();
    config.Resave();
    EXPECT_EQ(folder.ReadBytes("Config.ini"), "a=1\r\nb=2\r\nc\r\n");
}

TEST_F(ConfigFileTest, ASaveFromACopyThatWasNeverLoadedNeverCostsTheFileItsLines) {
    TConfigFile config;
    EXPECT_THROW(config.Load(), EFileOpenError);
    config.SetValue("Adres", "D:\\Txt.Dat");
    folder.WriteBytes("Config.ini", "x=1\r\ny=2\r\n");  // appeared after the failed load
    // The copy holds just the Adres line, so writing it whole would lose x and y. The save appends
    // the key to what is on disk instead.
    config.Resave();
    EXPECT_EQ(folder.ReadBytes("Config.ini"), "x=1\r\ny=2\r\nAdres=D:\\Txt.Dat\r\n");

    std::filesystem::remove("Config.ini");
    config.Resave();
    EXPECT_EQ(folder.ReadBytes("Config.ini"), "Adres=D:\\Txt.Dat\r\n");
}

// The other program saved its whole copy, without the two keys stored
// before: the next save brings them back, in the order they were first set,
// each with its last value and spelling.
TEST_F(ConfigFileTest, EveryKeyOfThisRunIsMergedInItsOrderIntoTheFileAsItIsOnDiskNow) {
    folder.WriteBytes("Config.ini", "Colour main background=1\r\nAdres=D:\\Txt.Dat\r\n");
    TConfigFile config;
    config.Load();
    config.StoreValue("Font 1", "Arial");
    config.StoreValue("Size 1", "12");
    folder.WriteBytes("Config.ini", "Colour main background=1\nAdres=E:\\Talk.txt\nExtra=1\n");
    // This save starts from the three lines now on disk. The colour is replaced in place, Adres
    // stays E: because this run never set it, and the two font keys, absent from the disk, are
    // appended.
    config.StoreValue("Colour main background", "255");
    config.StoreValue("FONT 1", "Courier New");
    EXPECT_EQ(folder.ReadLines("Config.ini"),
              (std::vector<std::string>{"Colour main background=255", "Adres=E:\\Talk.txt", "Extra=1",
                                        "FONT 1=Courier New", "Size 1=12"}));
    EXPECT_EQ(config.ValueAtLine(2), "D:\\Txt.Dat");  // the copy keeps what it loaded
    // The four are the two loaded lines plus Font 1 and Size 1; Extra was merged on disk without
    // entering the copy.
    EXPECT_EQ(config.Lines().size(), 4u);
}

TEST_F(ConfigFileTest, AFileDeletedSinceTheLoadIsWrittenWholeFromTheCopy) {
    folder.WriteBytes("Config.ini",
                      "[Settings]\r\nVisual effect=Yes\r\nColour main background=1\r\nAdres=D:\\Txt.Dat\r\n");
    TConfigFile config;
    config.Load();
    config.StoreValue("Adres", "E:\\Talk.txt");
    std::filesystem::remove("Config.ini");
    // With no file to merge into, the copy supplies the lines this run never set, such as
    // [Settings], and both changed keys stand at their loaded places.
    config.StoreValue("Colour main background", "255");
    EXPECT_EQ(folder.ReadBytes("Config.ini"),
              "[Settings]\r\nVisual effect=Yes\r\nColour main background=255\r\nAdres=E:\\Talk.txt\r\n");
}

TEST_F(ConfigFileTest, AKeyWhoseSaveFailedGoesIntoTheFileWithTheNextSuccessfulSave) {
    // Permission bits do not stop root, so the save expected to fail would succeed.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes every file";
    folder.WriteBytes("Config.ini", "Visual effect=Yes\r\nColour main background=1\r\nx\r\n");
    TConfigFile config;
    config.Load();
    // Still readable, so the merge can take the lines from disk and the failure comes when the
    // file is opened for writing.
    std::filesystem::permissions("Config.ini", std::filesystem::perms::owner_read);
    EXPECT_THROW(config.StoreValue("Visual effect", "No"), EFileCreateError);
    EXPECT_EQ(folder.ReadBytes("Config.ini"), "Visual effect=Yes\r\nColour main background=1\r\nx\r\n");
    // The change stays in the copy although its save threw, which lets the next save carry it.
    EXPECT_EQ(config.ValueAtLine(1), "No");

    std::filesystem::permissions("Config.ini",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    config.StoreValue("Colour main background", "255");
    EXPECT_EQ(folder.ReadBytes("Config.ini"), "Visual effect=No\r\nColour main background=255\r\nx\r\n");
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

TEST_F(ConfigFileTest, ResaveNeverOverwritesAFileItCannotRead) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    folder.WriteBytes("Config.ini", "a=1\n");
    std::filesystem::permissions("Config.ini", std::filesystem::perms::none);
    // No key is set here, yet the save must still refuse: if an unreadable file counted as a
    // deleted one, the empty copy would replace a=1.
    EXPECT_THROW(TConfigFile().Resave(), EFileOpenError);
    std::filesystem::permissions("Config.ini", std::filesystem::perms::owner_all);
    EXPECT_EQ(folder.ReadBytes("Config.ini"), "a=1\n");
}

// For a command that changes no key and still saves.
TEST_F(ConfigFileTest, ResaveCarriesTheKeysOfThisRunAndNoOtherLineOfTheCopy) {
    folder.WriteBytes("Config.ini", "Colour main background=1\r\nAdres=D:\\Txt.Dat\r\n");
    TConfigFile config;
    config.Load();
    config.SetValue("Colour main background", "255");
    folder.WriteBytes("Config.ini", "Colour main background=1\nAdres=E:\\Talk.txt");  // the other program saved
    // Adres was loaded as D: but not set in this run, so the disk's E: stands. Once the file is
    // removed below, the copy is the only source and D: returns.
    config.Resave();
    EXPECT_EQ(folder.ReadBytes("Config.ini"), "Colour main background=255\r\nAdres=E:\\Talk.txt\r\n");

    std::filesystem::remove("Config.ini");
    config.Resave();
    EXPECT_EQ(folder.ReadBytes("Config.ini"), "Colour main background=255\r\nAdres=D:\\Txt.Dat\r\n");
}

TEST_F(ConfigFileTest, AKeyOrValueWithALineBreakOrNulIsRefusedAndNothingChanges) {
    using namespace std::string_literals;
    struct Row {
        std::string key;
        std::string value;
        const char* message;
    };
    // The message shows each line break or NUL of the key as a space, so it stays on one line:
    // "Ad\nres" is reported as "Ad res".
    const Row rows[] = {
        {"Adres", "a/line1\nline2", "Setting \"Adres\" cannot hold a line break or NUL"},
        {"Adres", "a\rb", "Setting \"Adres\" cannot hold a line break or NUL"},
        {"Adres", "a\0b"s, "Setting \"Adres\" cannot hold a line break or NUL"},
        {"Adres", "a\r\n", "Setting \"Adres\" cannot hold a line break or NUL"},
        {"Ad\nres", "x", "Setting \"Ad res\" cannot hold a line break or NUL"},
        {"\rAdres", "x", "Setting \" Adres\" cannot hold a line break or NUL"},
        {"Adres\0"s, "x", "Setting \"Adres \" cannot hold a line break or NUL"},
    };
    const std::string before = "Visual effect=Yes\r\nAdres=D:\\Txt.Dat\r\n";
    for (const Row& row : rows) {
        folder.WriteBytes("Config.ini", before);
        TConfigFile config;
        config.Load();
        try {
            config.StoreValue(row.key, row.value);
            ADD_FAILURE() << "stored " << row.message;
        } catch (const EInvalidSettingError& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
        EXPECT_EQ(config.Lines(), (std::vector<std::string>{"Visual effect=Yes", "Adres=D:\\Txt.Dat"})) << row.message;
        // A refused key that had been remembered for merging would show up in the file now, even
        // with the copy unchanged.
        config.Resave();  // and the refused key is no change of this run
        EXPECT_EQ(folder.ReadBytes("Config.ini"), before) << row.message;
    }
}

TEST(StyleText, RecognisesFourStylesWithoutRegardToCase) {
    struct Row {
        const char* text;
        std::optional<TFontStyle> style;
    };
    // An empty optional means the text was not recognised, which differs from "[]", a valid style
    // with both flags off. Beyond case the match is exact: the reversed order and a trailing space
    // are both refused.
    const Row rows[] = {
        {"[]", TFontStyle{false, false}},        {"[fsBold]", TFontStyle{true, false}},
        {"[FSBOLD]", TFontStyle{true, false}},   {"[fsbold]", TFontStyle{true, false}},
        {"[fsItalic]", TFontStyle{false, true}}, {"[fsBold,fsItalic]", TFontStyle{true, true}},
        {"[fsItalic,fsBold]", std::nullopt},     {"[fsBold] ", std::nullopt},
        {"[fsUnderLine]", std::nullopt},         {"", std::nullopt},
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
        // Reading the text back guards against the writer and the parser drifting apart, for
        // instance over the order of the two names.
        EXPECT_EQ(ParseStyleText(StyleTextOf(row.style)), row.style) << row.text;
    }
}

}  // namespace
}  // namespace kolvar
