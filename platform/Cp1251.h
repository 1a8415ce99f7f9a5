#pragma once
// cp1251, the single-byte Cyrillic code page of every data file, and its
// fixed upper/lower case tables (never the process locale).
#include <string>
#include <string_view>

namespace kolvar {

// Unicode code point of a cp1251 byte (0x98, unassigned, maps to U+0098 so
// that every byte survives a round trip).
char16_t Cp1251ToUnicode(unsigned char byte);
// cp1251 byte of a code point; '?' when cp1251 cannot hold it.
char Cp1251FromUnicode(char32_t codePoint);

std::string Cp1251ToUtf8(std::string_view cp1251);
// Each byte of a malformed UTF-8 sequence (a broken or overlong one, a
// surrogate, a code point past U+10FFFF) becomes '?'.
std::string Utf8ToCp1251(std::string_view utf8);

// Latin a-z and every Cyrillic letter of the code page (ё/Ё included).
char UpperCase(char c);
char LowerCase(char c);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kolvar
