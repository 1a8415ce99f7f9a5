/*
 * Pins down which texts convert to an int, which value they give, and what the error says about
 * the others.
 */
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/IntegerConversion.h"

namespace kolvar {
namespace {

struct GoodRow {
    const char* text;
    int value;
};

// Hexadecimal digits give a 32-bit pattern, so $FFFFFFFF is -1; the sign is applied to that value
// afterwards, so -$10 is -16.
TEST(StrToInt, AcceptsDecimalAndHexadecimalForms) {
    const GoodRow rows[] = {
        {"255", 255},
        {"  255", 255},
        {"+7", 7},
        {"-12", -12},
        {"$FF", 255},
        {"0xff", 255},
        {"0XFF", 255},
        {"-$10", -16},
        {"12632256", 12632256},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$FFFFFFFF", -1},
        {"007", 7},
    };
    for (const GoodRow& row : rows) EXPECT_EQ(StrToInt(row.text), row.value) << row.text;
}

// Blanks may lead but not trail, a tab is no blank, and 2147483648 is one past the largest int.
TEST(StrToInt, RejectsEverythingElse) {
    const char* rows[] = {"",    " ",          "255 ",       "12a", "$",   "0x", "+",
                          "- 1", "2147483648", "$1FFFFFFFF", "1.0", "\t5", "FF"};
    for (const char* text : rows) EXPECT_THROW(StrToInt(text), EConvertError) << '"' << text << '"';
}

TEST(StrToInt, ErrorNamesTheText) {
    try {
        StrToInt("255 ");
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'255 ' is not a valid integer value");
    }
}

}  // namespace
}  // namespace kolvar
