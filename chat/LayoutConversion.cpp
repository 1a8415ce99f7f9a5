/*
 * Translates text byte by byte through a 256-entry table filled once at start-up. A result is
 * never looked up again: "$" gives ";" and stays so, although a typed ";" gives "ж".
 */
#include "chat/LayoutConversion.h"

#include <array>

#include "platform/Cp1251.h"

namespace kolvar {
namespace {

// By rows of the keyboard; a capital Latin letter gives the capital.
constexpr std::string_view kLatinLetters = "qwertyuiopasdfghjklzxcvbnm";
constexpr std::string_view kCyrillicLetters = "йцукенгшщзфывапролдячсмить";

// The other keys, typed and given, UTF-8.
constexpr std::pair<const char*, const char*> kOtherKeys[] = {
    {"`", "ё"}, {"~", "Ё"},  {"[", "х"}, {"{", "Х"},   {"]", "ъ"}, {"}", "Ъ"},  {";", "ж"},
    {":", "Ж"}, {"\"", "Э"}, {"<", "б"}, {">", "ю"},   {"/", "."}, {"@", "\""}, {"#", "№"},
    {"$", ";"}, {"^", ":"},  {"&", "?"}, {"\\", "\\"}, {"|", "/"},
};

const std::array<char, 256> kTable = [] {
    std::array<char, 256> table{};
    for (int c = 0; c < 256; ++c) table[c] = static_cast<char>(c);
    // In cp1251 each letter is one byte, so position i matches the Latin letter at i; in UTF-8 it
    // would not.
    const std::string cyrillic = Utf8ToCp1251(kCyrillicLetters);
    for (std::size_t i = 0; i < kLatinLetters.size(); ++i) {
        const char latin = kLatinLetters[i];
        table[static_cast<unsigned char>(latin)] = cyrillic[i];
        table[static_cast<unsigned char>(UpperCase(latin))] = UpperCase(cyrillic[i]);
    }
    for (const auto& [typed, given] : kOtherKeys) table[static_cast<unsigned char>(typed[0])] = Utf8ToCp1251(given)[0];
    return table;
}();

}  // namespace

std::string ConvertLayout(std::string_view cp1251) {
    std::string converted(cp1251);
    // Where char is signed, a Cyrillic byte is negative and would index before the table without
    // the cast.
    for (char& c : converted) c = kTable[static_cast<unsigned char>(c)];
    return converted;
}

}  // namespace kolvar
