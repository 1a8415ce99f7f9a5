#include "platform/LineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <utility>

#include "platform/Errors.h"
#include "platform/FolderLock.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"

namespace kolvar {
namespace fs = std::filesystem;
namespace {

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Read in pieces that stay in the cache between the read and the scan.
constexpr std::size_t kPiece = 64 * 1024;

std::int64_t Nanoseconds(const timespec& time) { return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec; }

TFileStamp StampOf(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
}

// How far a file's times must lie behind a reading for the reading to stand
// for the file: file systems keep times to a clock tick, some to 2 s.
constexpr std::int64_t kSettledNs = 2'000'000'000;

// The file a save replaces: the end of a chain of symbolic links, so that a
// base linked into another folder keeps its link and its target gets the
// update. A link whose target is missing creates it.
fs::path SaveTarget(const fs::path& file) {
    fs::path target = file;
    std::error_code error;
    for (int hops = 0; hops < 40 && fs::is_symlink(target, error); ++hops) {
        const fs::path next = fs::read_symlink(target, error);
        if (error) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

// True when no byte is NUL, every LF follows a CR and every CR precedes an LF;
// `previous` is the byte before `bytes`. Written in fixed blocks so that the
// compiler turns it into vector code.
bool LineEndsCanonical(char previous, const char* bytes, std::size_t size) {
    unsigned char bad = (bytes[0] == '\0') | ((bytes[0] == '\n') != (previous == '\r'));
    constexpr std::size_t kBlock = 64;
    std::size_t i = 1;
    for (; i + kBlock <= size; i += kBlock) {
        const char* const block = bytes + i;
        unsigned char blockBad = 0;
        for (std::size_t k = 0; k < kBlock; ++k)
            blockBad |= static_cast<unsigned char>((block[k] == '\0') | ((block[k] == '\n') != (block[k - 1] == '\r')));
        bad |= blockBad;
    }
    for (; i < size; ++i) bad |= (bytes[i] == '\0') | ((bytes[i] == '\n') != (bytes[i - 1] == '\r'));
    return bad == 0;
}

}  // namespace

TLineFile TLineFile::Load(std::string_view path) {
    TLineFile file;
    file.Reload(path);
    return file;
}

void TLineFile::Reload(std::string_view path) {
    lines_.clear();  // a failed reading leaves an empty file, not views into changed bytes
    stamp_.reset();
    settled_ = false;
    const fs::path file = ResolvePath(path);
    const TFolderLock lock(file, TFolderLock::TMode::Shared);
    struct stat before {};
    const TFileDescriptor fd = OpenRegularFile(file, O_RDONLY, &before);
    if (!fd.IsOpen()) throw EFileOpenError(path);
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    if (!ReadToEnd(fd, static_cast<std::size_t>(before.st_size), buffer_)) throw EFileOpenError(path);
    // A writer that takes no lock (an editor) may have changed it meanwhile.
    struct stat after {};
    if (::fstat(fd.Get(), &after) == 0 && StampOf(after) == StampOf(before)) {
        stamp_ = StampOf(after);
        settled_ = Nanoseconds(now) - std::max(stamp_->modifiedNs, stamp_->changedNs) >= kSettledNs;
    }
    Split();
}

std::optional<TFileStamp> CurrentStamp(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    return StampOf(info);
}

TLineFile TLineFile::FromText(std::string text) {
    TLineFile file;
    file.buffer_.assign(text.begin(), text.end());
    file.Split();
    return file;
}

void TLineFile::Split() {
    const char* const begin = buffer_.data();
    // memchr must not see the null data() of an empty buffer.
    const char* const nul =
        buffer_.empty() ? nullptr : static_cast<const char*>(std::memchr(begin, '\0', buffer_.size()));
    const char* const end = nul ? nul : begin + buffer_.size();
    canonical_ = nul == nullptr;
    // One line a LF in the usual files: the views are never moved while
    // growing, and hold no more room than they need.
    lines_.reserve(static_cast<std::size_t>(std::count(begin, end, '\n')) + 1);
    const char* p = begin;
    // Nearly every line ends at CR LF: find the LF, then any CR before it.
    // The LF found is kept until passed, so lines ended by lone CRs alone
    // cost no search to the end of the text each.
    const char* lf = nullptr;  // the first LF at or after p, or end; null before the first search
    while (p < end) {
        if (!lf || lf < p) {
            const void* const found = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
            lf = found ? static_cast<const char*>(found) : end;
        }
        const char* const cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(lf - p)));
        const char* const stop = cr ? cr : lf;
        lines_.emplace_back(p, static_cast<std::size_t>(stop - p));
        if (stop == end) {  // last line without a line end
            canonical_ = false;
            break;
        }
        if (cr && cr + 1 == lf && lf != end) {
            p = lf + 1;
        } else {  // a lone CR or a lone LF
            canonical_ = false;
            p = stop + 1;
        }
    }
}

bool FileEndsCanonically(std::string_view path) {
    const fs::path file = ResolvePath(path);
    const TFolderLock lock(file, TFolderLock::TMode::Shared);
    const TFileDescriptor fd = OpenRegularFile(file, O_RDONLY);
    if (!fd.IsOpen()) throw EFileOpenError(path);
    std::vector<char> piece(kPiece);
    char previous = '\n';  // as after a whole line: an empty file is canonical
    for (;;) {
        const ssize_t got = ReadSome(fd, piece.data(), piece.size());
        if (got < 0) throw EFileOpenError(path);
        if (got == 0) return previous == '\n';
        if (!LineEndsCanonical(previous, piece.data(), static_cast<std::size_t>(got))) return false;
        previous = piece[static_cast<std::size_t>(got) - 1];
    }
}

std::string_view TLineFile::Line(std::ptrdiff_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= lines_.size()) throw EListIndexError(index);
    return lines_[static_cast<std::size_t>(index)];
}

namespace {

// Where a save of `file` writes its temporary file, and that file's name but
// for the six characters mkostemp picks: hidden, and never spelled like the
// file itself, so that a leftover of a killed save is never taken for data.
struct TLeftoverPlace {
    fs::path folder;
    std::string prefix;
    auto operator<=>(const TLeftoverPlace&) const = default;
};

TLeftoverPlace LeftoverPlace(const fs::path& file) {
    std::string prefix(1, '.');
    prefix.append(file.filename().string()).append(".tmp-");
    return {file.has_parent_path() ? file.parent_path() : fs::path("."), std::move(prefix)};
}

// The offset of the first NUL in `file`, where the text its loads read ends,
// or -1 when it holds none. Scanned in pieces, never held whole: the base
// may be large. Throws EFileCreateError naming `path`.
off_t FirstNul(const TFileDescriptor& file, std::vector<char>& piece, std::string_view path) {
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ReadSome(file, piece.data(), piece.size());
        if (got < 0) throw EFileCreateError(path);
        if (got == 0) return -1;
        if (const void* nul = std::memchr(piece.data(), '\0', static_cast<std::size_t>(got)))
            return offset + (static_cast<const char*>(nul) - piece.data());
        offset += got;
    }
}

// Writes the bytes of `from` from `offset` on to `to`.
bool CopyRest(const TFileDescriptor& from, off_t offset, int to, std::vector<char>& piece) {
    if (::lseek(from.Get(), offset, SEEK_SET) != offset) return false;
    for (;;) {
        const ssize_t got = ReadSome(from, piece.data(), piece.size());
        if (got <= 0) return got == 0;
        if (!WriteAll(to, piece.data(), static_cast<std::size_t>(got))) return false;
    }
}

// Replaces `file`, under its folder's exclusive lock held by the caller. What
// no load could read, the bytes from the file's first NUL on, follows the
// lines unchanged: a save never destroys what it could not read.
void ReplaceLines(const fs::path& named, std::string_view path, const std::vector<std::string_view>& lines) {
    const fs::path file = SaveTarget(named);

    // Only a regular file this process can read is replaced; where none is
    // there yet, one is created.
    struct stat old {};
    const TFileDescriptor oldFile = OpenRegularFile(file, O_RDONLY, &old);
    const bool exists = oldFile.IsOpen();
    if (!exists && errno != ENOENT) throw EFileCreateError(path);
    // A file the user made read-only stays as it is.
    if (exists && ::access(file.c_str(), W_OK) != 0) throw EFileCreateError(path);
    std::vector<char> piece(kPiece);
    const off_t unreadFrom = exists ? FirstNul(oldFile, piece, path) : -1;
    mode_t mode = 0666;
    if (exists) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }

    const TLeftoverPlace place = LeftoverPlace(file);
    std::string temporary = (place.folder / place.prefix).string().append("XXXXXX");
    TFileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.IsOpen()) throw EFileCreateError(path);

    // Only root may give a file to another owner; a member of the old group
    // may still keep that.
    if (exists && ::fchown(fd.Get(), old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd.Get(), static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Neither: the new file stays ours and our group's. That is no reason
        // to fail the save, so the result is looked at only to say so.
    }
    bool ok = ::fchmod(fd.Get(), mode) == 0;
    std::string chunk;
    constexpr std::size_t kChunk = 1 << 20;
    chunk.reserve(kChunk + 4096);
    for (std::size_t i = 0; ok && i < lines.size(); ++i) {
        chunk.append(lines[i]);
        chunk.append("\r\n");
        if (chunk.size() >= kChunk) {
            ok = WriteAll(fd.Get(), chunk.data(), chunk.size());
            chunk.clear();
        }
    }
    ok = ok && WriteAll(fd.Get(), chunk.data(), chunk.size());
    ok = ok && (unreadFrom < 0 || CopyRest(oldFile, unreadFrom, fd.Get(), piece));
    ok = ok && ::fsync(fd.Get()) == 0;
    ok = fd.Close() && ok;
    ok = ok && ::rename(temporary.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        throw EFileCreateError(path);
    }
}

// Appends `bytes` in one write, under the folder's exclusive lock held by the
// caller; a write that fails part way is cut back off.
void AppendBytes(const fs::path& file, std::string_view path, const std::string& bytes) {
    TFileDescriptor fd = OpenRegularFile(file, O_WRONLY | O_APPEND);
    if (!fd.IsOpen()) throw EFileCreateError(path);
    const off_t oldSize = ::lseek(fd.Get(), 0, SEEK_END);
    bool ok = oldSize >= 0 && WriteAll(fd.Get(), bytes.data(), bytes.size());
    ok = ok && ::fsync(fd.Get()) == 0;
    if (!ok && oldSize >= 0 && ::ftruncate(fd.Get(), oldSize) == 0) ::fsync(fd.Get());
    ok = fd.Close() && ok;
    if (!ok) throw EFileCreateError(path);
}

std::string LinesWithEnds(const std::vector<std::string_view>& lines) {
    std::string bytes;
    for (std::string_view line : lines) bytes.append(line).append("\r\n");
    return bytes;
}

// `name` is `prefix` and six letters or digits, as mkostemp makes them.
bool IsLeftoverName(std::string_view name, std::string_view prefix) {
    constexpr std::size_t kRandom = 6;
    return name.size() == prefix.size() + kRandom && name.starts_with(prefix) &&
           std::all_of(name.end() - kRandom, name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

// Removes the regular files in `folder` older than `before` whose names are
// one of `prefixes` and six mkostemp characters.
void RemoveLeftoversIn(const fs::path& folder, const std::vector<std::string>& prefixes, std::time_t before) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (std::none_of(prefixes.begin(), prefixes.end(),
                         [&name](const std::string& prefix) { return IsLeftoverName(name, prefix); }))
            continue;
        struct stat info {};
        if (::lstat(entry.path().c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_mtime < before)
            ::unlink(entry.path().c_str());
    }
}

}  // namespace

void SaveLines(std::string_view path, const std::vector<std::string_view>& lines) {
    const fs::path file = ResolvePath(path);
    const TFolderLock lock(file, TFolderLock::TMode::Exclusive);
    ReplaceLines(file, path, lines);
}

void AppendLines(std::string_view path, const std::vector<std::string_view>& lines) {
    const fs::path file = ResolvePath(path);
    const TFolderLock lock(file, TFolderLock::TMode::Exclusive);
    AppendBytes(file, path, LinesWithEnds(lines));
}

void AppendLastLine(std::string_view path, const TLineFile& loaded, std::string_view line) {
    const fs::path file = ResolvePath(path);
    const TFolderLock lock(file, TFolderLock::TMode::Exclusive);
    // Unchanged since it was read and ended canonically: an append gives the
    // bytes of the rewrite, and a reader, holding the shared lock, never sees
    // the line half written.
    if (loaded.EndsCanonically() && loaded.Stamp() && CurrentStamp(file) == loaded.Stamp()) {
        AppendBytes(file, path, LinesWithEnds({line}));
        return;
    }
    std::vector<std::string_view> lines = loaded.Lines();
    lines.push_back(line);
    ReplaceLines(file, path, lines);
}

void RemoveStaleSaveLeftovers(const std::vector<std::string>& savedFiles) {
    std::set<TLeftoverPlace> places;
    for (const std::string& each : savedFiles) {
        const fs::path file = ResolvePath(each);
        places.insert(LeftoverPlace(file));
        // A save replaces the end of a chain of links, from its own folder,
        // when that is a regular file or none is there yet; a link to a
        // folder is no file of ours.
        const fs::path target = SaveTarget(file);
        std::error_code error;
        const fs::file_status status = fs::status(target, error);
        if (target != file && (fs::is_regular_file(status) || status.type() == fs::file_type::not_found))
            places.insert(LeftoverPlace(target));
    }
    const std::time_t dayAgo = std::time(nullptr) - 24 * 60 * 60;
    // Each folder listed once, for the names of all its files.
    for (auto place = places.begin(); place != places.end();) {
        std::vector<std::string> prefixes;
        const fs::path folder = place->folder;
        for (; place != places.end() && place->folder == folder; ++place) prefixes.push_back(place->prefix);
        RemoveLeftoversIn(folder, prefixes, dayAgo);
    }
}

}  // namespace kolvar
