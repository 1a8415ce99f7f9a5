#include "platform/RegularFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace kolvar {
namespace {

// No descriptor, errno telling why `mode` is refused.
TFileDescriptor NotRegular(mode_t mode) {
    errno = S_ISDIR(mode) ? EISDIR : ENXIO;
    return TFileDescriptor();
}

}  // namespace

TFileDescriptor::~TFileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

TFileDescriptor& TFileDescriptor::operator=(TFileDescriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

bool TFileDescriptor::Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
}

TFileDescriptor OpenRegularFile(const std::filesystem::path& file, int flags, struct stat* info) {
    struct stat found {};
    // Looked at before the open, so that no device is opened at all (opening
    // some has effects of its own) ...
    if (::stat(file.c_str(), &found) != 0) return TFileDescriptor();
    if (!S_ISREG(found.st_mode)) return NotRegular(found.st_mode);
    // ... and opened without waiting, in case the path names a FIFO by now.
    TFileDescriptor fd(::open(file.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.IsOpen() || ::fstat(fd.Get(), &found) != 0) return TFileDescriptor();
    if (!S_ISREG(found.st_mode)) {
        fd.Close();
        return NotRegular(found.st_mode);
    }
    // F_SETFL takes only the status flags (O_APPEND and the like) from
    // `flags`: the descriptor keeps the caller's, without O_NONBLOCK.
    if (::fcntl(fd.Get(), F_SETFL, flags) != 0) return TFileDescriptor();
    if (info) *info = found;
    return fd;
}

ssize_t ReadSome(const TFileDescriptor& fd, char* data, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd.Get(), data, size);
        if (got >= 0 || errno != EINTR) return got;
    }
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file) {
    struct stat info {};
    const TFileDescriptor fd = OpenRegularFile(file, O_RDONLY, &info);
    std::string bytes;
    if (!fd.IsOpen() || !ReadToEnd(fd, static_cast<std::size_t>(info.st_size), bytes)) return std::nullopt;
    return bytes;
}

}  // namespace kolvar
