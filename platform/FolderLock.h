#pragma once
// An advisory lock on the folder that holds a file (flock). Every reading of a
// line file holds it shared and every write exclusive, so that an append made
// in place is never read half written; a killed process drops its lock.
#include <filesystem>

namespace kolvar {

class TFolderLock {
public:
    enum class TMode { Shared, Exclusive };

    // Waits for the lock on the folder of `file`. A folder that cannot be
    // opened is not locked: the file's own open reports what is wrong.
    TFolderLock(const std::filesystem::path& file, TMode mode);
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

private:
    int fd_;
};

}  // namespace kolvar
