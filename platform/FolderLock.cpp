/*
 * Locks a file's folder through a descriptor that stays open for the object's lifetime.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace kolvar {

TFolderLock::TFolderLock(const std::filesystem::path& file, TMode mode) {
    // A bare file name has an empty parent path, which open would reject.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    // A signal can interrupt the wait, so it starts again.
    while (::flock(fd_, mode == TMode::Shared ? LOCK_SH : LOCK_EX) != 0 && errno == EINTR) {
    }
}

TFolderLock::~TFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

}  // namespace kolvar
