/*
 * Converts text between cp1251 and UTF-8 by way of Unicode code points, and changes or ignores
 * letter case directly on cp1251 bytes. Bytes below 0x80 equal their code points; the upper 128
 * share one table, indexed when decoding and searched when encoding. The case tables are built at
 * compile time, and the string functions apply the single-byte ones to each byte, so changing case
 * keeps the length.
 */
#include "platform/Cp1251.h"

#include <array>
#include <cstdint>

namespace kolvar {
namespace {

// Indexed by byte minus 0x80: byte 0xC0 is entry 64, U+0410. The position is the encoding, so
// entries must not be reordered.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

struct CasePair {
    std::uint8_t lower;
    std::uint8_t upper;
};

// Cyrillic letters outside the contiguous А..я block: ё, і, ї, є, ґ, ў,
// and the Serbian/Macedonian letters.
constexpr CasePair kScatteredLetters[] = {
    {0x83, 0x81}, {0x90, 0x80}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9D, 0x8D}, {0x9E, 0x8E}, {0x9F, 0x8F}, {0xA2, 0xA1},
    {0xB3, 0xB2}, {0xB4, 0xA5}, {0xB8, 0xA8}, {0xBA, 0xAA}, {0xBC, 0xA3}, {0xBE, 0xBD}, {0xBF, 0xAF},
};

struct CaseTables {
    std::array<std::uint8_t, 256> upper{};
    std::array<std::uint8_t, 256> lower{};
};

constexpr CaseTables MakeCaseTables() {
    CaseTables t;
    // Each byte starts as its own partner in both tables, so digits, punctuation and anything else
    // without a pair come back unchanged.
    for (int b = 0; b < 256; ++b) {
        t.upper[b] = static_cast<std::uint8_t>(b);
        t.lower[b] = static_cast<std::uint8_t>(b);
    }
    // Fills both directions at once, so the two tables stay inverse for every paired letter.
    auto pair = [&t](int lower, int upper) {
        t.upper[lower] = static_cast<std::uint8_t>(upper);
        t.lower[upper] = static_cast<std::uint8_t>(lower);
    };
    for (int b = 'a'; b <= 'z'; ++b) pair(b, b - 32);
    // In this block, as in Latin, the capital lies 32 below: 0xE0 pairs with 0xC0, and 0xFF with
    // 0xDF.
    for (int b = 0xE0; b <= 0xFF; ++b) pair(b, b - 32);
    for (const CasePair& p : kScatteredLetters) pair(p.lower, p.upper);
    return t;
}

constexpr CaseTables kCase = MakeCaseTables();

// Three bytes are the longest form needed, since the code points come from Cp1251ToUnicode as
// 16-bit values. U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

char16_t Cp1251ToUnicode(unsigned char byte) {
    return byte < 0x80 ? static_cast<char16_t>(byte) : kHighHalf[byte - 0x80];
}

char Cp1251FromUnicode(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<char>(codePoint);
    // The contiguous block is computed without a search: U+0410 gives 0xC0 and U+044F gives 0xFF.
    if (codePoint >= 0x0410 && codePoint <= 0x044F) return static_cast<char>(codePoint - 0x0410 + 0xC0);
    for (std::size_t i = 0; i < kHighHalf.size(); ++i)
        if (kHighHalf[i] == codePoint) return static_cast<char>(0x80 + i);
    return '?';
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
    std::string out;
    // Two bytes per character is only an estimate; text rich in three-byte characters such as
    // U+20AC makes the string grow.
    out.reserve(cp1251.size() * 2);
    for (char c : cp1251) AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // A stray continuation byte, an impossible lead or a sequence cut off by the end of the
        // text costs one '?' and one byte. The size test also keeps the loop below from reading
        // past the view.
        if (length == 0 || i + length > utf8.size()) {
            out += '?';
            ++i;
            continue;
        }
        // The shift strips the length bits from the lead: the mask is 0x1F for two bytes, 0x0F for
        // three and 0x07 for four.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // An overlong form, a surrogate or a code point past Unicode is as
        // malformed as a broken sequence: "C0 80" must not smuggle in a NUL.
        constexpr char32_t kShortestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || cp < kShortestOfLength[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            out += '?';
            // Only the lead is skipped, so a valid character right after a broken sequence is
            // still decoded. C0 80 yields two '?', one for each byte.
            ++i;
            continue;
        }
        out += Cp1251FromUnicode(cp);
        i += length;
    }
    return out;
}

char UpperCase(char c) { return static_cast<char>(kCase.upper[static_cast<unsigned char>(c)]); }

char LowerCase(char c) { return static_cast<char>(kCase.lower[static_cast<unsigned char>(c)]); }

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = UpperCase(c);
    return out;
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerCase(c);
    return out;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // One byte is one character here, so texts of different length can never match.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperCase(a[i]) != UpperCase(b[i])) return false;
    return true;
}

}  // namespace kolvar
