#pragma once
// Line files: read whole into one buffer with line views, written whole with
// CR LF after every line through a temporary file renamed over the old one.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LargeBufferAllocator.h"

namespace kolvar {

using TFileBuffer = std::vector<char, TLargeBufferAllocator<char>>;

// What stat shows of a file's content: any writer changes the size or the
// times, and a rename-replace gives a new inode.
struct TFileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const TFileStamp&) const = default;
};

// The stamp of the file `file` names now (through a symbolic link), or none.
std::optional<TFileStamp> CurrentStamp(const std::filesystem::path& file);

class TLineFile {
public:
    TLineFile() = default;
    TLineFile(TLineFile&&) noexcept = default;
    TLineFile& operator=(TLineFile&&) noexcept = default;
    TLineFile(const TLineFile&) = delete;
    TLineFile& operator=(const TLineFile&) = delete;

    // Lines end at CR LF, lone CR or lone LF; a last line without an end is a
    // line; the text ends at a NUL byte. Only a regular file is read (see
    // OpenRegularFile). Throws EFileOpenError naming `path`.
    // The reading holds the folder's shared lock (TFolderLock).
    static TLineFile Load(std::string_view path);
    static TLineFile FromText(std::string text);
    // Load again into the memory this file already holds, whose pages are in
    // place: no one may hold its lines meanwhile.
    void Reload(std::string_view path);

    std::size_t Count() const { return lines_.size(); }
    bool Empty() const { return lines_.empty(); }
    // Throws EListIndexError.
    std::string_view Line(std::ptrdiff_t index) const;
    const std::vector<std::string_view>& Lines() const { return lines_; }

    // True when the stored bytes are exactly what SaveLines would write for
    // these lines, so appending "line\r\n" equals a rewrite.
    bool EndsCanonically() const { return canonical_; }

    // The file's stamp while it was read; none when it changed meanwhile or
    // the text was not read from a file.
    const std::optional<TFileStamp>& Stamp() const { return stamp_; }
    // True when the reading may stand for the file for as long as its stamp
    // stays: the file's times lay far enough behind the reading that a later
    // write cannot share them, however coarse the file system's clock.
    bool Settled() const { return settled_; }

private:
    void Split();

    TFileBuffer buffer_;  // a vector keeps its storage when moved
    std::vector<std::string_view> lines_;
    bool canonical_ = true;
    std::optional<TFileStamp> stamp_;
    bool settled_ = false;
};

// The same answer as Load(path).EndsCanonically(), found by reading the file
// in small pieces without keeping it: for a check before an append to a large
// file. Throws EFileOpenError naming `path`.
bool FileEndsCanonically(std::string_view path);

// Replaces the file with `lines`, each followed by CR LF, and then every byte
// of the old file from its first NUL on, unchanged: what no load could read
// is never lost. A temporary file in the same folder is written, flushed and
// renamed over the old one, keeping its mode, owner and group where the
// process may. Only a regular file the process may read and write is
// replaced, or a missing one created. A symbolic link stays a link: the file
// it points to is the one replaced, from its own folder. Holds the folder's
// exclusive lock. Throws EFileCreateError naming `path`; the old file stays
// intact.
void SaveLines(std::string_view path, const std::vector<std::string_view>& lines);

// Appends every line + CR LF in one write under the folder's exclusive lock.
// Use only where the file EndsCanonically(), so the bytes equal those of a
// rewrite. A write that fails part way is cut back off, so the file keeps
// exactly its old bytes. Throws EFileCreateError naming `path`.
void AppendLines(std::string_view path, const std::vector<std::string_view>& lines);

// Adds `line` after the last line of `loaded`, read from `path`: appended in
// one write while the file is still the one read and ends canonically, else
// by a rewrite of `loaded` with the line, which keeps what follows a NUL.
// Throws EFileCreateError.
void AppendLastLine(std::string_view path, const TLineFile& loaded, std::string_view line);

// Removes what saves killed part way left of `savedFiles` (paths as the
// program saves them): the temporary files named as a save names them,
// beside each file and beside the regular file a link among them points
// to, once they are older than a day, as a save in progress elsewhere never
// is. Nothing else is touched, and no folder but theirs is listed.
void RemoveStaleSaveLeftovers(const std::vector<std::string>& savedFiles);

}  // namespace kolvar
