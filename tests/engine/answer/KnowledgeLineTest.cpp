// The line grammar, the key words and the pattern scan, broken lines included.
#include <gtest/gtest.h>

#include "engine/KnowledgeLine.h"
#include "tests/engine/answer/AnswerFixture.h"

namespace kolvar::testing {
namespace {

// A line and what each reader makes of it. The readers don't refuse broken lines; they return the
// plain values given here.
struct TLineCase {
    const char* line;
    // The number of leading "_"; an empty line has depth 0 and so counts as a main line.
    int depth;
    bool main;
    const char* keyWithDepthMarks;
    const char* keyWithoutDepthMarks;
    // True when there is text in the key besides the depth marks and at least one answer:
    // "^Всем.;" and "_^Ветка.;" each have an answer but no key.
    bool answerLine;
    // Counts the ";" after the first "^". "ПРИВЕТ^Текст" has none and so no answer, and the ";"
    // inside the key of "А;Б^В;" isn't counted.
    int answers;
    bool endMark;
};

// In "К^А^Б_@;В;" the first "^" ends the key, and from there on "^", "_" and "@" are plain answer
// text. That gives two answers and no end mark, since the "@" is not at the end of the line.
const TLineCase kLineCases[] = {
    {"ПОКА^До встречи.;Пока!|Заходи ещё.;@", 0, true, "ПОКА", "ПОКА", true, 2, true},
    {"__ДА^Хорошо.;", 2, false, "__ДА", "ДА", true, 1, false},
    {"КАК ДЕЛА^", 0, true, "КАК ДЕЛА", "КАК ДЕЛА", false, 0, false},
    {"^", 0, true, "", "", false, 0, false},
    {"К^А^Б_@;В;", 0, true, "К", "К", true, 2, false},
    // Lines that break the grammar.
    {"", 0, true, "", "", false, 0, false},
    {"ПРИВЕТ", 0, true, "ПРИВЕТ", "ПРИВЕТ", false, 0, false},
    {"ПРИВЕТ^Текст", 0, true, "ПРИВЕТ", "ПРИВЕТ", false, 0, false},
    {"^Всем.;", 0, true, "", "", false, 1, false},
    {"_^Ветка.;", 1, false, "_", "", false, 1, false},
    {"___", 3, false, "___", "", false, 0, false},
    {"К^;Б;", 0, true, "К", "К", true, 2, false},
    {"А;Б^В;", 0, true, "А;Б", "А;Б", true, 1, false},
};

TEST(KnowledgeLine, ReadsEveryFieldOfGoodAndBrokenLines) {
    for (const TLineCase& c : kLineCases) {
        SCOPED_TRACE(c.line);
        const std::string line = Cp(c.line);
        EXPECT_EQ(LineDepth(line), c.depth);
        EXPECT_EQ(IsMainLine(line), c.main);
        EXPECT_EQ(Utf8(std::string(KeyWithDepthMarks(line))), c.keyWithDepthMarks);
        EXPECT_EQ(Utf8(std::string(KeyWithoutDepthMarks(line))), c.keyWithoutDepthMarks);
        EXPECT_EQ(IsAnswerLine(line), c.answerLine);
        EXPECT_EQ(AnswerCount(line), c.answers);
        EXPECT_EQ(HasEndMark(line), c.endMark);
    }
}

struct TAnswerCase {
    const char* line;
    // Counted from 1, unlike the line numbers of the base.
    int number;
    const char* said;
    const char* followUp;
    // Kept apart from the text because a follow-up may be present and empty, as in "К^А|;".
    bool hasFollowUp;
};

// The answer is cut at its first "|" and the rest is left whole: "А|Б|В" gives "А" with the
// follow-up "Б|В".
const TAnswerCase kAnswerCases[] = {
    {"ПОКА^До встречи.;Пока!|Заходи ещё.;@", 1, "До встречи.", "", false},
    {"ПОКА^До встречи.;Пока!|Заходи ещё.;@", 2, "Пока!", "Заходи ещё.", true},
    {"__ДА^Раз.;Два.;Три.;", 1, "Раз.", "", false},
    {"__ДА^Раз.;Два.;Три.;", 2, "Два.", "", false},
    {"__ДА^Раз.;Два.;Три.;", 3, "Три.", "", false},
    {"К^А|;", 1, "А", "", true},
    {"К^А|Б|В;", 1, "А", "Б|В", true},
    {"К^А^Б_@;", 1, "А^Б_@", "", false},
    // An empty answer is empty, never the next one.
    {"К^;Б;", 1, "", "", false},
    {"К^;Б;", 2, "Б", "", false},
    // The first "|" splits the answer even at its start.
    {"К^|Б;", 1, "", "Б", true},
};

TEST(KnowledgeLine, GivesEachAnswerWithItsFollowUp) {
    for (const TAnswerCase& c : kAnswerCases) {
        SCOPED_TRACE(std::string(c.line) + " #" + std::to_string(c.number));
        const std::string line = Cp(c.line);
        const TAnswer answer = AnswerOf(line, c.number);
        EXPECT_EQ(Utf8(std::string(answer.said)), c.said);
        EXPECT_EQ(Utf8(std::string(answer.followUp)), c.followUp);
        EXPECT_EQ(answer.hasFollowUp, c.hasFollowUp);
    }
}

// The new answer goes in after the last ";" that follows the "^", or right after the "^" if there
// is none. In "А;Б^В" the ";" belongs to the key, so the answer lands before "В". Whatever stood
// behind that place stays behind it.
TEST(KnowledgeLine, AddsANewAnswerBeforeTrailingTextAndTheEndMark) {
    const struct {
        const char* line;
        const char* extended;
    } cases[] = {
        {"ПОКА^До встречи.;@", "ПОКА^До встречи.;Счастливо.;@"},
        {"КАК ДЕЛА^", "КАК ДЕЛА^Счастливо.;"},
        {"К^А;хвост", "К^А;Счастливо.;хвост"},
        {"К^хвост", "К^Счастливо.;хвост"},
        {"А;Б^В", "А;Б^Счастливо.;В"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8(WithNewAnswer(Cp(c.line), Cp("Счастливо."))), c.extended) << c.line;
}

// A blank ends a word once the word has a character. A blank met at the start of a word is kept in
// it: "А  Б" gives "А" and then " Б". Depth marks stay on the first word.
TEST(KnowledgeLine, CutsTheKeyIntoKeyWords) {
    const struct {
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"КАК ДЕЛА^Хорошо.;", {"КАК", "ДЕЛА"}},
        {"_ДА^Хорошо.;", {"_ДА"}},
        {"А  Б^Хорошо.;", {"А", " Б"}},
        {" А^Хорошо.;", {" А"}},
        // A key that ends with a blank: the last word begins with the "^".
        {"КАК ДЕЛА ^ Хорошо.;", {"КАК", "ДЕЛА", "^"}},
        {"КАК ДЕЛА ^Всё хорошо.;", {"КАК", "ДЕЛА", "^Всё"}},
        {"КАК ДЕЛА ^Хорошо.;", {"КАК", "ДЕЛА", "^Хорошо.;"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        // Kept in a variable so that the text outlives the loop, as the words come out as string
        // views.
        const std::string line = Cp(c.line);
        TKeyWords keyWords(line);
        std::vector<std::string> words;
        for (std::string_view word; keyWords.Next(word);) words.push_back(Utf8(std::string(word)));
        EXPECT_EQ(words, c.words) << c.line;
    }
}

// After a mismatch the scan goes on with the next character and doesn't try the mismatched one as
// a new start. In "Аааб?" the second "а" breaks the match, the third starts a new one and "б"
// completes it. In "Ххам." the second "х" is lost in this way, so "ХАМ" isn't found. The phrase is
// upper-cased for the comparison, and an empty pattern finds nothing.
TEST(ScanPattern, NeverStepsBackAndComparesThePatternAsStored) {
    const struct {
        const char* phrase;
        const char* pattern;
        bool found;
    } cases[] = {
        {"Аб.", "АБ", true},        {"Ааб.", "АБ", false},  // the second А breaks the match and is not a new start
        {"Аааб?", "АБ", true},      {"Ты хам.", "ХАМ", true},     {"Хамство!", "ХАМ", true},
        {"Ххам.", "ХАМ", false},    {"Хахам.", "ХАМ", false},     {"Гад.", "ГАД ", false},
        {"Гад.", "ГАД.", true},     {"Ты гад ...", "ГАД ", true}, {"Лох.", " ЛОХ", false},
        {"Ты лох.", " ЛОХ", true},  {"Мы тут.", "ТУТ.", true},    {"Да.", "Д", true},
        {"Да.", "ДА.", true},       {"Б а.", "АБ", false},  // both letters, but not side by side
        {"Нет.", "Д", false},       {"ёлка.", "ЁЛКА", true},      {"fuck.", "FUCK", true},
        {"FuCk.", "FUCK", true},    {"привет.", "пРИВЕТ", false},  // a lower-case pattern letter never matches
        {"Что угодно.", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScanPattern(Cp(c.phrase), Cp(c.pattern)), c.found) << c.phrase << " / " << c.pattern;
}

// The whole key must stand in the phrase unbroken; key words may have other words between them but
// must keep their order. Depth marks belong to the key, so "_ДА" fits "_Да." and not "Да.". A last
// word that is just "^" doesn't prevent a fit, while "^Хорошо.;" does, since the phrase doesn't
// hold it. A bare key with no answer fits neither way.
TEST(KnowledgeLine, FitsAPhraseByWholeKeyOrByKeyWords) {
    const struct {
        const char* line;
        const char* phrase;
        bool wholeKey;
        bool keyWords;
    } cases[] = {
        {"КАК ДЕЛА^Хорошо.;", "Как дела?", true, true},
        {"КАК ДЕЛА^Хорошо.;", "Как твои дела?", false, true},
        {"КАК ДЕЛА^Хорошо.;", "Дела как?", false, false},
        {"КАК ДЕЛА^", "Как дела?", false, false},
        {"КАК ДЕЛА ^ Хорошо.;", "Как дела?", false, true},
        {"КАК ДЕЛА ^Хорошо.;", "Как дела?", false, false},
        {"КАК ДЕЛА ^Хорошо.;", "Как дела ?", true, false},
        {"_ДА^Хорошо.;", "Да.", false, false},
        {"_ДА^Хорошо.;", "_Да.", true, true},
        // Broken lines never fit.
        {"", "Привет.", false, false},
        {"ПРИВЕТ", "Привет.", false, false},
        {"ПРИВЕТ^Текст", "Привет.", false, false},
        {"^Всем.;", "Привет.", false, false},
        {"_^Ветка.;", "Привет_.", false, false},
    };
    for (const auto& c : cases) {
        const TUpperPhrase phrase(Cp(c.phrase));
        EXPECT_EQ(FitsWholeKey(phrase, Cp(c.line)), c.wholeKey) << c.line << " / " << c.phrase;
        EXPECT_EQ(FitsKeyWords(phrase, Cp(c.line)), c.keyWords) << c.line << " / " << c.phrase;
    }
}

TEST(KnowledgeLine, TellsPhrasesThatWouldForgeLines) {
    for (const char* phrase : {"Привет^Пока;", "При_вет", "А;", "Э@", "Да|нет", "Раз\rдва", "Раз\nдва"})
        EXPECT_TRUE(HoldsSeparator(Cp(phrase))) << phrase;
    // The length is given because a C string would end at the NUL: six UTF-8 bytes, the NUL and
    // six more make 13.
    EXPECT_TRUE(HoldsSeparator(std::string("Раз\0два", 13)));
    // Ordinary punctuation must not count as a separator, or normal phrases would be refused for
    // learning.
    EXPECT_FALSE(HoldsSeparator(Cp("Привет, как дела? (ну-ну) 5% #1 ~ & $ \" ' <>")));
}

}  // namespace
}  // namespace kolvar::testing
