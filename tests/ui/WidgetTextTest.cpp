/*
 * Checks the conversions at the border to Qt: CP1251 text to and from QString, and colour numbers
 * to and from QColor. The table cases are converted there and back, so an error in one direction
 * cannot pass unseen.
 */
#include <gtest/gtest.h>

#include "platform/Cp1251.h"
#include "platform/ui/ColourNumber.h"
#include "platform/ui/WidgetText.h"

namespace kolvar {
namespace {

struct TTextCase {
    const char* utf8;
    const char16_t* expected;
};

TEST(WidgetText, Cp1251ReachesTheWidgetAsUnicodeAndComesBackByteForByte) {
    const TTextCase cases[] = {
        {"", u""},
        {"Hello, world", u"Hello, world"},
        {"Сказать", u"Сказать"},
        {"Идёт загрузка подождите...", u"Идёт загрузка подождите..."},
        {"ЁёЪъ №«»—€", u"ЁёЪъ №«»—€"},
    };
    for (const TTextCase& c : cases) {
        const std::string cp1251 = Utf8ToCp1251(c.utf8);
        const QString text = ToQString(cp1251);
        EXPECT_EQ(text, QString::fromUtf16(c.expected)) << c.utf8;
        EXPECT_EQ(ToCp1251(text), cp1251) << c.utf8;
    }
}

TEST(WidgetText, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // The counter is an int because a byte could never reach 256. The string holds a zero byte and
    // 0x98, which CP1251 leaves unassigned, and both must come back.
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    EXPECT_EQ(ToCp1251(ToQString(all)), all);
}

TEST(WidgetText, ACharacterOutsideCp1251BecomesOneQuestionMark) {
    // U+4E2D inside the basic plane; U+1F600 a surrogate pair.
    EXPECT_EQ(ToCp1251(QString::fromUtf8("a\u4E2Db\U0001F600c")), "a?b?c");
    // A lone surrogate is one unmappable unit too.
    EXPECT_EQ(ToCp1251(QString(QChar(0xD800)) + "x"), "?x");
}

struct TColourCase {
    int number;
    int red, green, blue;
};

TEST(ColourNumber, RedIsTheLowestByte) {
    const TColourCase cases[] = {
        {0, 0, 0, 0},
        {255, 255, 0, 0},
        {65280, 0, 255, 0},
        {16711680, 0, 0, 255},
        {12632256, 192, 192, 192},
        {15780518, 166, 202, 240},
        {16777215, 255, 255, 255},
    };
    // For example, 15780518 is 166 + 202 * 256 + 240 * 65536: red 166, green 202, blue 240.
    for (const TColourCase& c : cases) {
        const QColor colour = ColourFromNumber(c.number);
        EXPECT_EQ(colour, QColor(c.red, c.green, c.blue)) << c.number;
        EXPECT_EQ(NumberFromColour(colour), c.number);
    }
}

TEST(ColourNumber, OnlyTheThreeLowBytesOfANumberCount) {
    // The 1 in the fourth byte is dropped, leaving 255, pure red. -1 has all bits set, so its
    // three low bytes give white.
    EXPECT_EQ(ColourFromNumber(0x01000000 + 255), QColor(255, 0, 0));
    EXPECT_EQ(ColourFromNumber(-1), QColor(255, 255, 255));
}

}  // namespace
}  // namespace kolvar
