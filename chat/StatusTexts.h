#pragma once
// Texts of status panel 0 that the shell writes and the polls compare with,
// so both must spell them alike (cp1251).
#include <string>

#include "platform/Cp1251.h"

namespace kolvar {

inline const std::string kLoadingText = Utf8ToCp1251("Идёт загрузка подождите...");
inline const std::string kLoadingDoneText = Utf8ToCp1251("Загрузка окончена");
inline const std::string kNoCandidateText = "[NONE]";

}  // namespace kolvar
