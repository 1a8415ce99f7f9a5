#pragma once
// Line files kept between readings. A kept reading stands for its file while
// the file shows the same stamp (device, inode, size and times), so a change
// by any writer, a rename-replace above all, is read at the next Load.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/LineFile.h"

namespace kolvar {

class TLineFileStore {
public:
    // The file as it stands now: the kept reading when the file is unchanged,
    // else a new one, read into the kept memory when no one holds it.
    // Throws EFileOpenError naming `path`.
    std::shared_ptr<const TLineFile> Load(std::string_view path);

private:
    std::unordered_map<std::string, std::shared_ptr<TLineFile>> kept_;  // by the path resolved
};

}  // namespace kolvar
