#pragma once
// Line files: read whole into one buffer with line views, written whole with
// CR LF after every line through a temporary file renamed over the old one.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LargeBufferAllocator.h"

namespace kolvar {

using TFileBuffer = std::vector<char, TLargeBufferAllocator<char>>;

class TLineFile {
public:
    TLineFile() = default;
    TLineFile(TLineFile&&) noexcept = default;
    TLineFile& operator=(TLineFile&&) noexcept = default;
    TLineFile(const TLineFile&) = delete;
    TLineFile& operator=(const TLineFile&) = delete;

    // Lines end at CR LF, lone CR or lone LF; a last line without an end is a
    // line; the text ends at a NUL byte. Throws EFileOpenError naming `path`.
    static TLineFile Load(std::string_view path);
    static TLineFile FromText(std::string text);

    std::size_t Count() const { return lines_.size(); }
    bool Empty() const { return lines_.empty(); }
    // Throws EListIndexError.
    std::string_view Line(std::ptrdiff_t index) const;
    const std::vector<std::string_view>& Lines() const { return lines_; }

    // True when the stored bytes are exactly what SaveLines would write for
    // these lines, so appending "line\r\n" equals a rewrite.
    bool EndsCanonically() const { return canonical_; }

private:
    void Split();

    TFileBuffer buffer_;  // a vector keeps its storage when moved
    std::vector<std::string_view> lines_;
    bool canonical_ = true;
};

// The same answer as Load(path).EndsCanonically(), found by reading the file
// in small pieces without keeping it: for a check before an append to a large
// file. Throws EFileOpenError naming `path`.
bool FileEndsCanonically(std::string_view path);

// Replaces the file with `lines`, each followed by CR LF: a temporary file in
// the same folder is written, flushed and renamed over the old one, keeping
// its mode. Throws EFileCreateError naming `path`; the old file stays intact.
void SaveLines(std::string_view path, const std::vector<std::string_view>& lines);

// Appends every line + CR LF in one write. Use only where the file
// EndsCanonically(), so the bytes equal those of a rewrite. A write that
// fails part way is cut back off, so the file keeps exactly its old bytes.
// Throws EFileCreateError naming `path`.
void AppendLines(std::string_view path, const std::vector<std::string_view>& lines);

}  // namespace kolvar
