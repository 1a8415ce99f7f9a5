#include "platform/ui/WaveFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/RegularFile.h"

namespace kolvar {
namespace {

struct TChunkHeader {
    std::string_view id;
    std::uint32_t size = 0;
};

// The chunk header at the start of `rest`, which it then skips; none when
// fewer than its eight bytes are left.
std::optional<TChunkHeader> TakeHeader(std::string_view& rest) {
    if (rest.size() < 8) return std::nullopt;
    const auto byte = [&rest](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(rest[i]));
    };
    const TChunkHeader chunk{rest.substr(0, 4), byte(4) | byte(5) << 8 | byte(6) << 16 | byte(7) << 24};
    rest.remove_prefix(8);
    return chunk;
}

}  // namespace

bool IsWaveFile(const std::filesystem::path& file) {
    // Read whole: the sounds are short, and a path that names no regular file
    // is refused before anything waits on it.
    const std::optional<std::string> bytes = ReadRegularFile(file);
    if (!bytes) return false;
    std::string_view rest = *bytes;
    const std::optional<TChunkHeader> riff = TakeHeader(rest);
    if (!riff || riff->id != "RIFF" || !rest.starts_with("WAVE")) return false;
    rest.remove_prefix(4);
    bool format = false;
    while (const std::optional<TChunkHeader> chunk = TakeHeader(rest)) {
        if (chunk->id == "fmt ") format = chunk->size >= 16;
        if (chunk->id == "data") return format;
        // Chunks are padded to even sizes.
        const std::uint64_t skipped = std::uint64_t{chunk->size} + (chunk->size & 1);
        if (skipped >= rest.size()) return false;
        rest.remove_prefix(static_cast<std::size_t>(skipped));
    }
    return false;
}

}  // namespace kolvar
