#pragma once
// Recognises a wave file before a player is opened on it.
#include <filesystem>

namespace kolvar {

// True for a readable regular file (or a link to one) holding RIFF/WAVE with
// a "fmt " chunk of at least 16 bytes and a "data" chunk. The player's
// device then opens the file this found.
bool IsWaveFile(const std::filesystem::path& file);

}  // namespace kolvar
