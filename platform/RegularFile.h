#pragma once
// The one way the programs open a file they read or write: only a regular
// file, or a link to one, is opened, and never in a way that waits. A FIFO,
// a device, a socket or a folder is refused at once, so no path a user types
// can hold a window until someone writes into it.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace kolvar {

// A file descriptor, closed with its owner.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd = -1) : fd_(fd) {}
    ~TFileDescriptor();
    TFileDescriptor(TFileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    TFileDescriptor& operator=(TFileDescriptor&& other) noexcept;
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closes now, reporting what close() found (a write the disk refused).
    bool Close();

private:
    int fd_;
};

// Opens `file` with `flags` (O_RDONLY, O_WRONLY | O_APPEND, ...; O_CLOEXEC is
// added) when it names a regular file, through any links; `info`, when
// given, receives what fstat shows of the file opened. Otherwise nothing is
// open and errno says why: ENOENT when nothing is there, EISDIR for a
// folder, ENXIO for a FIFO, device or socket, else what stat() or open()
// found.
TFileDescriptor OpenRegularFile(const std::filesystem::path& file, int flags, struct stat* info = nullptr);

// Bytes read into `data`, 0 at the end, -1 when the read fails; a read that a
// signal broke is tried again.
ssize_t ReadSome(const TFileDescriptor& fd, char* data, std::size_t size);

// Reads the rest of `fd` into `buffer` (a vector or string of char), which
// ends up holding exactly what was read; `expected` is the size the file had
// when opened. False when a read fails.
template <class TBuffer>
bool ReadToEnd(const TFileDescriptor& fd, std::size_t expected, TBuffer& buffer) {
    // One byte more than the file holds, so the read that finds the end
    // needs no larger buffer and the text is never copied.
    buffer.resize(expected + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == buffer.size()) buffer.resize(buffer.size() * 2);  // the file grew meanwhile
        const ssize_t got = ReadSome(fd, buffer.data() + used, buffer.size() - used);
        if (got < 0) return false;
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    buffer.resize(used);
    return true;
}

// Every byte of the regular file `file`; none when it cannot be opened so or
// a read fails.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file);

}  // namespace kolvar
