#pragma once
// Text typed with the Latin keyboard layout as the same keys give it in the
// Russian one: "ghbdtn" becomes "привет" (cp1251 both).
#include <string>
#include <string_view>

namespace kolvar {

// Each character is converted at most once; a character outside the table
// (digits, the blank, ",", ".", "?", Cyrillic, ...) stays as it is.
std::string ConvertLayout(std::string_view cp1251);

}  // namespace kolvar
