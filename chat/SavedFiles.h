#pragma once
// The files a run of the chat program replaces, for the start-up clean-up of
// what killed saves left beside them.
#include <string>
#include <vector>

#include "settings/ConfigFile.h"

namespace kolvar {

// As the saves name them: the Base files the engine writes, Config.ini, and
// the exchange file at the dialog's design path and at the path `config`
// holds under Adres, where "Хорошо" last stored it.
std::vector<std::string> SavedFiles(const TConfigFile& config);

}  // namespace kolvar
