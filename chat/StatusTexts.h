#pragma once
// Texts of the status panels that several places write or compare with, so
// all must spell them alike (cp1251).
#include <string>

#include "platform/Cp1251.h"

namespace kolvar {

inline const std::string kLoadingText = Utf8ToCp1251("Идёт загрузка подождите...");
inline const std::string kLoadingDoneText = Utf8ToCp1251("Загрузка окончена");
inline const std::string kNoCandidateText = "[NONE]";
// Panel 2: the dialogue mode.
inline const std::string kCpuUserModeText = Utf8ToCp1251("Режим Cpu\\User");
inline const std::string kCpuCpuModeText = Utf8ToCp1251("Режим Cpu\\Cpu");

}  // namespace kolvar
