/*
 * Gathers the fixed paths of saved files, then adds the exchange file's path from the config.
 */
#include "chat/SavedFiles.h"

#include "chat/Unit2.h"
#include "engine/BaseFiles.h"
#include "settings/ConfigLayout.h"

namespace kolvar {

std::vector<std::string> SavedFiles(const TConfigFile& config) {
    std::vector<std::string> files(kSavedBaseFiles.begin(), kSavedBaseFiles.end());
    files.insert(files.end(), {"Config.ini", TForm2::kDesignPath});
    const int adres = config_line::kAdres.number;
    // Lines count from 1 here, so a config of exactly adres lines still has it.
    if (config.Lines().size() >= static_cast<std::size_t>(adres)) files.push_back(config.ValueAtLine(adres));
    return files;
}

}  // namespace kolvar
