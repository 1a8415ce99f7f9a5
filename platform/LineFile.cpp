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

#include "platform/Errors.h"
#include "platform/FolderLock.h"
#include "platform/Paths.h"

namespace kolvar {
namespace fs = std::filesystem;
namespace {

class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : fd_(fd) {}
    ~TFileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Get() const { return fd_; }
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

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

// The size of the regular file open in `fd`; throws EFileOpenError otherwise.
std::size_t RegularFileSize(const TFileDescriptor& fd, std::string_view path) {
    struct stat info {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) throw EFileOpenError(path);
    return static_cast<std::size_t>(info.st_size);
}

// Bytes read, 0 at the end; throws EFileOpenError.
std::size_t ReadSome(const TFileDescriptor& fd, char* data, std::size_t size, std::string_view path) {
    for (;;) {
        const ssize_t got = ::read(fd.Get(), data, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) throw EFileOpenError(path);
    }
}

// Reads the rest of `fd` into `buffer`, whose storage is kept from any
// earlier reading; `expected` is the size the file had when opened.
void ReadInto(const TFileDescriptor& fd, std::size_t expected, TFileBuffer& buffer, std::string_view path) {
    // One byte more than the file holds, so the read that finds the end
    // needs no larger buffer and the text is never copied.
    buffer.resize(expected + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == buffer.size()) buffer.resize(buffer.size() * 2);  // the file grew meanwhile
        const std::size_t got = ReadSome(fd, buffer.data() + used, buffer.size() - used, path);
        if (got == 0) break;
        used += got;
    }
    buffer.resize(used);
}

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
    TFileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat before {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &before) != 0 || !S_ISREG(before.st_mode)) throw EFileOpenError(path);
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    ReadInto(fd, static_cast<std::size_t>(before.st_size), buffer_, path);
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
    TFileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    RegularFileSize(fd, path);
    std::vector<char> piece(64 * 1024);  // stays in the cache between read and scan
    char previous = '\n';                // as after a whole line: an empty file is canonical
    while (const std::size_t got = ReadSome(fd, piece.data(), piece.size(), path)) {
        if (!LineEndsCanonical(previous, piece.data(), got)) return false;
        previous = piece[got - 1];
    }
    return previous == '\n';
}

std::string_view TLineFile::Line(std::ptrdiff_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= lines_.size()) throw EListIndexError(index);
    return lines_[static_cast<std::size_t>(index)];
}

namespace {

// Replaces `file`, under its folder's exclusive lock held by the caller.
void ReplaceLines(const fs::path& named, std::string_view path, const std::vector<std::string_view>& lines) {
    const fs::path file = SaveTarget(named);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");

    mode_t mode = 0666;
    struct stat old {};
    const bool exists = ::stat(file.c_str(), &old) == 0;
    if (exists) {
        // A file the user made read-only stays as it is.
        if (!S_ISREG(old.st_mode) || ::access(file.c_str(), W_OK) != 0) throw EFileCreateError(path);
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }

    // Hidden, and never spelled like the file itself, so a leftover of a killed
    // save is never taken for data.
    std::string temporary = (folder / ".").string().append(file.filename().string()).append(".tmp-XXXXXX");
    TFileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.Get() < 0) throw EFileCreateError(path);

    // Only root may give a file to another owner; a member of the old group
    // may still keep that.
    if (exists && ::fchown(fd.Get(), old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd.Get(), static_cast<uid_t>(-1), old.st_gid) != 0) {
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
    TFileDescriptor fd(::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
    if (fd.Get() < 0) throw EFileCreateError(path);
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

// "." + file name + ".tmp-" + six letters, as ReplaceLines names them.
bool IsSaveLeftover(const std::string& name) {
    constexpr std::string_view kMark = ".tmp-";
    return name.size() > 1 + kMark.size() + 6 && name.front() == '.' &&
           name.compare(name.size() - 6 - kMark.size(), kMark.size(), kMark) == 0;
}

void RemoveLeftoversIn(const fs::path& folder, std::time_t before) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        struct stat info {};
        if (!IsSaveLeftover(entry.path().filename().string()) || ::lstat(entry.path().c_str(), &info) != 0) continue;
        if (S_ISREG(info.st_mode) && info.st_mtime < before) ::unlink(entry.path().c_str());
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

void RemoveStaleSaveLeftovers(std::string_view folder) {
    const fs::path named = ResolvePath(folder);
    const fs::path resolved = named.empty() ? fs::path(".") : named;
    std::set<fs::path> folders = {resolved};
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(resolved, error))
        if (entry.is_symlink(error)) folders.insert(SaveTarget(entry.path()).parent_path());
    const std::time_t dayAgo = std::time(nullptr) - 24 * 60 * 60;
    for (const fs::path& each : folders) RemoveLeftoversIn(each, dayAgo);
}

}  // namespace kolvar
