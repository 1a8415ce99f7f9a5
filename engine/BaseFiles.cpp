/*
 * Rewrites a whole list file with one line added at its end, from a copy already loaded.
 */
#include "engine/BaseFiles.h"

#include <vector>

#include "platform/LineFile.h"

namespace kolvar {

void AppendLastLine(std::string_view path, const TLineFile& loaded, std::string_view line) {
    std::vector<std::string_view> lines = loaded.Lines();
    lines.push_back(line);
    SaveLines(path, lines);
}

}  // namespace kolvar
