/*
 * Holds the conversions between UTF-8 and the one-byte code page Windows-1251, and the case
 * functions that work on that code page, to fixed examples. The case tests spell their letters in
 * UTF-8 and convert them first, so they lean on the conversions being right.
 */
#include <gtest/gtest.h>

#include "platform/Cp1251.h"

namespace kolvar {
namespace {

// Zero is left out of the range; 0x98, to which the code page assigns no character, is in it and
// must come back too.
TEST(Cp1251, EveryByteSurvivesTheRoundTripThroughUtf8) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
}

TEST(Cp1251, ConvertsRussianTextBothWays) {
    const std::string cp = "\xCF\xF0\xE8\xE2\xE5\xF2, \xB8\xEB\xEA\xE0!";  // Привет, ёлка!
    EXPECT_EQ(Cp1251ToUtf8(cp), "Привет, ёлка!");
    EXPECT_EQ(Utf8ToCp1251("Привет, ёлка!"), cp);
}

// A well-formed character gives one question mark whatever its length, even the four bytes of the
// emoji; malformed bytes give one each.
TEST(Cp1251, CharactersItCannotHoldBecomeQuestionMarks) {
    // The literal is split because a "b" directly after \xAD would be read as one more digit of
    // the escape.
    EXPECT_EQ(Utf8ToCp1251("a\xE4\xB8\xAD"
                           "b"),
              "a?b");                           // a CJK ideograph
    EXPECT_EQ(Utf8ToCp1251("\xFF\xC3"), "??");  // malformed UTF-8
    EXPECT_EQ(Utf8ToCp1251("😀"), "?");
}

TEST(Cp1251, EveryByteOfAMalformedSequenceBecomesAQuestionMark) {
    const struct {
        std::string utf8;
        const char* cp1251;
    } cases[] = {
        {std::string("\xC0\x80", 2), "??"},  // an overlong NUL
        {"\xC1\xBF", "??"},                  // an overlong DEL
        {"\xE0\x80\xAF", "???"},             // an overlong "/"
        {"\xF0\x80\x80\x80", "????"},        // an overlong NUL in four bytes
        {"\xED\xA0\x80", "???"},             // a surrogate
        {"\xF4\x90\x80\x80", "????"},        // past U+10FFFF
        {"a\xC2\xA0"
         "b",
         "a\xA0"
         "b"},  // the shortest two-byte form stays
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << ::testing::PrintToString(c.utf8);
}

struct CaseRow {
    const char* lower;
    const char* upper;
};

// Outside the main alphabet the distance between the cases varies: Ё is 0xA8 and ё 0xB8, but І is
// 0xB2 and і 0xB3, so no single offset serves.
TEST(Cp1251, UpperAndLowerCaseCoverLatinAndEveryCyrillicLetter) {
    const CaseRow rows[] = {
        {"abcxyz", "ABCXYZ"},
        {"абвгдежзийклмнопрстуфхцчшщъыьэюя", "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
        {"ё", "Ё"},
        {"іїєґў", "ІЇЄҐЎ"},
        {"ђѓљњќћџјѕ", "ЂЃЉЊЌЋЏЈЅ"},
    };
    for (const CaseRow& row : rows) {
        EXPECT_EQ(UpperCase(Utf8ToCp1251(row.lower)), Utf8ToCp1251(row.upper)) << row.lower;
        EXPECT_EQ(LowerCase(Utf8ToCp1251(row.upper)), Utf8ToCp1251(row.lower)) << row.upper;
    }
}

TEST(Cp1251, CaseLeavesDigitsSignsAndNonLettersAlone) {
    // The µ stays as it is because the code page has no capital for it.
    const std::string others = Utf8ToCp1251("0123 ,.!?^_;@| №«»µ—€");
    EXPECT_EQ(UpperCase(others), others);
    EXPECT_EQ(LowerCase(others), others);
    EXPECT_TRUE(EqualIgnoringCase(Utf8ToCp1251("Привет, Ёж"), Utf8ToCp1251("ПРИВЕТ, ёЖ")));
    EXPECT_FALSE(EqualIgnoringCase(Utf8ToCp1251("Привет"), Utf8ToCp1251("Привет.")));
    EXPECT_TRUE(EqualIgnoringCase("", ""));
}

}  // namespace
}  // namespace kolvar
