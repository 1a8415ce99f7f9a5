#pragma once
// Recognises a wave file before a player is opened on it.
#include <filesystem>

namespace kolvar {

// True for a readable RIFF/WAVE file with a "fmt " chunk of at least 16
// bytes and a "data" chunk.
bool IsWaveFile(const std::filesystem::path& file);

}  // namespace kolvar
