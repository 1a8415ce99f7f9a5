#pragma once
// Paths as the user and the data files write them: "\" separated, relative to
// the current directory, file names matched without regard to case.
#include <filesystem>
#include <string_view>

namespace kolvar {

// Resolves a cp1251 path. Each component is matched first exactly, then
// without regard to case; a component that does not exist keeps its spelling.
// "D:\Txt.Dat" lies under $XDG_DATA_HOME/kolvar/drives/d/ (by default
// ~/.local/share/kolvar/drives/d/); an absolute Linux path is used as it is.
std::filesystem::path ResolvePath(std::string_view path);

}  // namespace kolvar
