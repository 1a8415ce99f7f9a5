// The censor and no-learning tables, their tests and the censored collection.
#include "engine/Censor.h"
#include "platform/Errors.h"
#include "tests/engine/answer/AnswerFixture.h"

namespace kolvar::testing {
namespace {

// The tables hold Cp1251 text while the literals in this source are UTF-8, so the patterns are
// converted before they are compared.
std::vector<std::string> AsUtf8(const std::vector<std::string>& patterns) {
    std::vector<std::string> utf8;
    for (const std::string& pattern : patterns) utf8.push_back(Utf8(pattern));
    return utf8;
}

// Sizes and sampled positions, first and last included, are checked together: a pattern added,
// dropped or moved across a sampled place shifts what stands there.
TEST(CensorTables, HoldEveryPatternInTestOrder) {
    const std::vector<std::string> cenzura = AsUtf8(Cenzura());
    // Fatal, because the fixed indexes below would read past the end of a shorter table.
    ASSERT_EQ(cenzura.size(), 99u);
    EXPECT_EQ(cenzura[0], " ЛОХ");
    EXPECT_EQ(cenzura[1], " ТРУС ");
    EXPECT_EQ(cenzura[31], "ЖЕРТВА АБОРТА");
    EXPECT_EQ(cenzura[51], "МУДАЁБ");
    EXPECT_EQ(cenzura[98], "Я СОТРУ");

    const std::vector<std::string> filter = AsUtf8(Filter_nr());
    ASSERT_EQ(filter.size(), 100u);
    EXPECT_EQ(filter[0], "FUCK");
    EXPECT_EQ(filter[1], " ЕБУ");
    EXPECT_EQ(filter[30], "ИМЯ ");
    EXPECT_EQ(filter[68], "ПОЙДЁМ");
    EXPECT_EQ(filter[99], "ШЕРСТ");
    // An empty pattern matches nothing in the scan, so such an entry would be dead without any
    // visible error.
    for (const std::string& pattern : cenzura) EXPECT_FALSE(pattern.empty());
    for (const std::string& pattern : filter) EXPECT_FALSE(pattern.empty());
}

// The two tests are independent: a phrase may trip either, both or neither. Blanks matter, so "Ты
// хам!" is censored while "Хам!" alone is not, and "Трусы." passes where "Ты трус." doesn't.
TEST(CensorTests, FindTheirPatternsWhereWordsBeginAndEnd) {
    const struct {
        const char* phrase;
        bool censored;
        bool noLearning;
    } cases[] = {
        {"Ты трус.", true, false},
        {"Трусы.", false, false},
        {"Ты хам!", true, false},
        {"Хам!", false, false},
        {"ТЫ ДУРА.", true, false},
        {"ты дура.", true, false},
        {"Гад.", true, false},
        {"Меня зовут Петя.", false, true},
        {"Я человек.", false, true},
        {"Мне 5 лет.", false, true},
        {"Fuck.", false, true},
        {"Ты урод, меня зовут Петя.", true, true},
        {"Привет, как дела?", false, false},
    };
    for (const auto& c : cases) {
        // Both tests read the same upper-cased phrase, which is why "ТЫ ДУРА." and "ты дура." give
        // the same result.
        const TUpperPhrase phrase(Cp(c.phrase));
        EXPECT_EQ(CheckCensor(phrase), c.censored) << c.phrase;
        EXPECT_EQ(CheckNoLearning(phrase), c.noLearning) << c.phrase;
    }
}

class TCollection : public TAnswerTest {};

// What is collected is the normalised phrase: "Ты трус" is stored as ">>> Ты трус.", after the
// lines already there.
TEST_F(TCollection, GetsTheCensoredPhraseAsItsLastLine) {
    folder.WriteLines("Base/Collection.Dat", {">>> Дурак."});
    random.Script({2});
    Say("Ты трус");
    EXPECT_EQ(LastCpuLine(), "ShowCpuLine(Не груби.)");
    EXPECT_EQ(Lines("Base/Collection.Dat"), (std::vector<std::string>{">>> Дурак.", ">>> Ты трус."}));
    // The censor path leaves the remark timer alone, whatever the first throw was.
    EXPECT_TRUE(shell.CallsStartingWith("ArmRemarkTimer").empty());
}

// Adding straight to such a file would glue the new entry to the old last line. The result has CR
// LF after both lines.
TEST_F(TCollection, IsRewrittenWholeWhenItsLastLineHasNoEnd) {
    folder.WriteBytes("Base/Collection.Dat", Cp(">>> Дурак."));
    CollectCensored(Cp("Ты хам!"));
    EXPECT_EQ(folder.ReadBytes("Base/Collection.Dat"), Cp(">>> Дурак.\r\n>>> Ты хам!\r\n"));
}

// The phrase is collected before its reply is shown, so a collection that can't be opened costs
// the reply, although the user's line is already in the window.
TEST_F(TCollection, MissingMeansTheCensoredPhraseGetsNoAnswer) {
    std::filesystem::remove(folder.Path() / "Base/Collection.Dat");
    EXPECT_THROW(Say("Ты хам!"), EFileOpenError);
    EXPECT_TRUE(CpuLines().empty());
    EXPECT_EQ(shell.CallsStartingWith("ShowUserLine"), (std::vector<std::string>{"ShowUserLine(Ты хам!)"}));
}

// The second phrase differs in case alone, so the repeat test takes it before the censor is asked,
// and the collection keeps a single entry.
TEST_F(TCollection, TakesNothingFromARepeatedCensoredPhrase) {
    Say("Ты хам!");
    Say("ты ХАМ!");
    EXPECT_EQ(LastCpuLine(), "ShowCpuLine(Ты повторяешься.)");
    EXPECT_EQ(Lines("Base/Collection.Dat"), std::vector<std::string>{">>> Ты хам!"});
}

}  // namespace
}  // namespace kolvar::testing
