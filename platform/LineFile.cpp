#include "platform/LineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/Errors.h"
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

TFileBuffer ReadWhole(const fs::path& file, std::string_view path) {
    TFileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    // One byte more than the file holds, so the read that finds the end
    // needs no larger buffer and the text is never copied.
    TFileBuffer buffer(RegularFileSize(fd, path) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == buffer.size()) buffer.resize(buffer.size() * 2);  // the file grew meanwhile
        const std::size_t got = ReadSome(fd, buffer.data() + used, buffer.size() - used, path);
        if (got == 0) break;
        used += got;
    }
    buffer.resize(used);
    return buffer;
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
    file.buffer_ = ReadWhole(ResolvePath(path), path);
    file.Split();
    return file;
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
    while (p < end) {
        const char* stop = p;
        while (stop < end && *stop != '\r' && *stop != '\n') ++stop;
        lines_.emplace_back(p, static_cast<std::size_t>(stop - p));
        if (stop == end) {  // last line without a line end
            canonical_ = false;
            break;
        }
        if (*stop == '\r' && stop + 1 < end && stop[1] == '\n') {
            p = stop + 2;
        } else {
            canonical_ = false;
            p = stop + 1;
        }
    }
}

bool FileEndsCanonically(std::string_view path) {
    TFileDescriptor fd(::open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC));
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

void SaveLines(std::string_view path, const std::vector<std::string_view>& lines) {
    const fs::path file = ResolvePath(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");

    mode_t mode = 0666;
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0) {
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


void AppendLines(std::string_view path, const std::vector<std::string_view>& lines) {
    const fs::path file = ResolvePath(path);
    TFileDescriptor fd(::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
    if (fd.Get() < 0) throw EFileCreateError(path);
    std::string bytes;
    for (std::string_view line : lines) {
        bytes.append(line);
        bytes.append("\r\n");
    }
    const off_t oldSize = ::lseek(fd.Get(), 0, SEEK_END);
    bool ok = oldSize >= 0 && WriteAll(fd.Get(), bytes.data(), bytes.size());
    ok = ok && ::fsync(fd.Get()) == 0;
    if (!ok && oldSize >= 0 && ::ftruncate(fd.Get(), oldSize) == 0) ::fsync(fd.Get());
    ok = fd.Close() && ok;
    if (!ok) throw EFileCreateError(path);
}

}  // namespace kolvar
