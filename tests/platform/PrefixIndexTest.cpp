// The prefix index gives exactly what a pass over the lines in file order
// gives, from every start line, for prefixes of every length and case.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Cp1251.h"
#include "platform/PrefixIndex.h"
#include "tests/support/PrefixScan.h"

namespace kolvar {
namespace {

// Lines of one character, empty lines, mixed case, ё/Ё, Latin, a byte
// without a letter (0x98) and lines that share their first two characters
// but not the third.
const std::string kText =
    Utf8ToCp1251(
        "Абрикос\r\nПрием\r\nПривет\r\nПри\r\n\r\nп\r\nП\r\nПРИВЕТ\r\nпри вет\r\nёлка\r\nЁж\r\nелка\r\n"
        "Hello\r\nhELP\r\nh\r\n-при\r\nпр\r\nПрибор\r\n") +
    "\x98x\r\n\x98\r\nzz";

const char* const kPrefixes[] = {
    "п", "П",  "пр",  "ПРИ", "при",  "прив", "привет", "приветик", "при ", "Ё", "ё",      "ёл",     "е", "ЁЖ",
    "h", "HE", "hel", "-",   "-при", "а",    "я",      "zz",       "zzz",  "x", "Прибор", "прибОР", "ъ",
};

TEST(PrefixIndex, AgreesWithTheFileOrderScanFromEveryStart) {
    const TPrefixIndex lines = TPrefixIndex::FromText(kText);
    std::vector<std::string> prefixes;
    for (const char* utf8 : kPrefixes) prefixes.push_back(Utf8ToCp1251(utf8));
    prefixes.push_back("\x98");
    prefixes.push_back("\x98X");
    prefixes.push_back("");
    for (const std::string& prefix : prefixes)
        for (std::size_t start = 0; start <= lines.Count() + 1; ++start)
            EXPECT_EQ(lines.Find(prefix, start), FindByScan(lines, prefix, start))
                << Cp1251ToUtf8(prefix) << " from " << start;
}

TEST(PrefixIndex, FindsTheFirstLineThatBeginsWithThePrefixCaseIgnored) {
    const TPrefixIndex lines = TPrefixIndex::FromText(kText);
    const struct {
        const char* prefix;
        std::size_t start;
        std::optional<std::size_t> found;
    } cases[] = {
        {"при", 0, 1},  {"при", 2, 2},   {"при", 4, 7}, {"привет", 3, 7}, {"п", 0, 1},
        {"ё", 0, 9},    {"е", 0, 11},    {"ъ", 0, {}},  {"при", 100, {}}, {"приветик", 0, {}},
        {"Hel", 0, 12}, {"hel", 13, 13}, {"", 4, 4},    {"", 21, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lines.Find(Utf8ToCp1251(c.prefix), c.start), c.found) << c.prefix << " from " << c.start;
}

TEST(PrefixIndex, AnEmptyListFindsNothing) {
    const TPrefixIndex lines = TPrefixIndex::FromText("");
    EXPECT_TRUE(lines.Empty());
    EXPECT_EQ(lines.Find("a", 0), std::nullopt);
    EXPECT_EQ(lines.Find("", 0), std::nullopt);
}

}  // namespace
}  // namespace kolvar
