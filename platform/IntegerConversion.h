#pragma once
// The platform's integer conversion of text: leading blanks, an optional
// sign, then decimal digits or hexadecimal digits after "$" or "0x"; nothing
// may follow. The result must fit in 32 bits.
#include <string_view>

namespace kolvar {

int StrToInt(std::string_view text);  // throws EConvertError

}  // namespace kolvar
