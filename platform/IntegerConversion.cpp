/*
 * Parses text into an int in one pass: blanks, sign and base prefix first, then digits accumulated
 * in 64 bits against a limit that depends on base and sign.
 */
#include "platform/IntegerConversion.h"

#include <cstdint>
#include <limits>

#include "platform/Errors.h"

namespace kolvar {
namespace {

int DigitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    // Letters count only in base 16: 'a' is 10, which base 10 turns into -1.
    return v < base ? v : -1;
}

}  // namespace

int StrToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Catches empty text, blanks alone, a lone sign and a bare prefix such as "$".
    if (i == text.size()) throw EConvertError(text);
    // Hexadecimal text may spell any 32-bit pattern ($FFFFFFFF is -1).
    const std::int64_t limit = base == 16 ? 0xFFFFFFFFLL : std::int64_t{std::numeric_limits<int>::max()} + negative;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0) throw EConvertError(text);
        value = value * base + digit;
        // Checking after each digit stops long input before the 64-bit value can overflow.
        if (value > limit) throw EConvertError(text);
    }
    if (base == 16) value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<int>(negative ? -value : value);
}

}  // namespace kolvar
