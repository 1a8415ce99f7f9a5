/*
 * Keeps one reading per resolved path and hands it out again while its settled stamp still matches
 * the file.
 */
#include "platform/LineFileStore.h"

#include "platform/Paths.h"

namespace kolvar {

std::shared_ptr<const TLineFile> TLineFileStore::Load(std::string_view path) {
    const std::filesystem::path file = ResolvePath(path);
    std::shared_ptr<TLineFile>& kept = kept_[file.string()];
    if (kept && kept->Settled() && kept->Stamp() == CurrentStamp(file)) return kept;
    // A count of one means only the map holds it, so no caller's line views are overwritten.
    if (kept && kept.use_count() == 1) {
        try {
            kept->Reload(path);
        } catch (...) {
            kept.reset();
            throw;
        }
    } else {
        kept = std::make_shared<TLineFile>(TLineFile::Load(path));
    }
    return kept;
}

}  // namespace kolvar
