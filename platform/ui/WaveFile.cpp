#include "platform/ui/WaveFile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace kolvar {
namespace {

struct TChunkHeader {
    std::array<char, 4> id{};
    std::uint32_t size = 0;
};

bool Read(std::ifstream& in, TChunkHeader& chunk) {
    std::array<unsigned char, 8> bytes{};
    if (!in.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) return false;
    std::memcpy(chunk.id.data(), bytes.data(), 4);
    chunk.size = bytes[4] | bytes[5] << 8 | bytes[6] << 16 | static_cast<std::uint32_t>(bytes[7]) << 24;
    return true;
}

bool Is(const TChunkHeader& chunk, const char (&id)[5]) { return std::memcmp(chunk.id.data(), id, 4) == 0; }

}  // namespace

bool IsWaveFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    TChunkHeader riff;
    std::array<char, 4> form{};
    if (!Read(in, riff) || !Is(riff, "RIFF") || !in.read(form.data(), form.size()) ||
        std::memcmp(form.data(), "WAVE", 4) != 0)
        return false;
    bool format = false;
    TChunkHeader chunk;
    while (Read(in, chunk)) {
        if (Is(chunk, "fmt ")) format = chunk.size >= 16;
        if (Is(chunk, "data")) return format;
        in.seekg(chunk.size + (chunk.size & 1), std::ios::cur);  // chunks are padded to even sizes
    }
    return false;
}

}  // namespace kolvar
