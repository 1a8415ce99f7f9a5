/*
 * Keeps the settings file as a list of lines, read by position and written by key. SetValue
 * changes the copy and also records the change; Resave replays the recorded changes over a fresh
 * read of the file, so it writes the whole copy only when the file is missing.
 */
#include "settings/ConfigFile.h"

#include <algorithm>
#include <filesystem>

#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/LineFile.h"
#include "platform/Paths.h"

namespace kolvar {
namespace {

// The length 3 is given because a view made from the bare literal would end before the NUL and
// never look for it.
bool HoldsALineBreak(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

// With key "Size 1" and value "10", a line "size 1=8" becomes "Size 1=10". A line without "="
// never matches, even if its whole text is the key.
void SetByKey(std::vector<std::string>& lines, std::string_view key, std::string_view value) {
    std::string entry = std::string(key) + "=" + std::string(value);
    for (std::string& line : lines) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && EqualIgnoringCase(std::string_view(line).substr(0, equals), key)) {
            line = std::move(entry);
            return;
        }
    }
    lines.push_back(std::move(entry));
}

void Write(std::string_view path, const std::vector<std::string>& lines) {
    SaveLines(path, std::vector<std::string_view>(lines.begin(), lines.end()));
}

}  // namespace

// changes_ stays as it is, so keys set before a reload are still merged by the next Resave.
void TConfigFile::Load() {
    const TLineFile file = TLineFile::Load(path_);
    lines_.assign(file.Lines().begin(), file.Lines().end());
}

std::string TConfigFile::ValueAtLine(int n) const {
    if (lines_.empty()) return "";
    // The error carries the index from 0: n = 32 in a copy of 31 lines reports 31.
    if (n < 1 || static_cast<std::size_t>(n) > lines_.size()) throw EListIndexError(std::ptrdiff_t{n} - 1);
    const std::string& line = lines_[static_cast<std::size_t>(n - 1)];
    const std::size_t equals = line.find('=');
    return equals == std::string::npos ? line : line.substr(equals + 1);
}

void TConfigFile::SetValue(std::string_view key, std::string_view value) {
    if (HoldsALineBreak(key) || HoldsALineBreak(value)) throw EInvalidSettingError(key);
    SetByKey(lines_, key, value);
    const auto same = std::find_if(changes_.begin(), changes_.end(),
                                   [key](const TChange& change) { return EqualIgnoringCase(change.key, key); });
    if (same == changes_.end())
        changes_.push_back({std::string(key), std::string(value)});
    else
        *same = {std::string(key), std::string(value)};
}

void TConfigFile::StoreValue(std::string_view key, std::string_view value) {
    SetValue(key, value);
    Resave();
}

void TConfigFile::Resave() const {
    std::error_code error;
    // A file whose presence cannot be told counts as there: its load fails
    // and nothing is written over it.
    if (!std::filesystem::exists(ResolvePath(path_), error) && !error) return Write(path_, lines_);
    // The merged lines go to disk only; lines_ takes up what another program stored at the next
    // Load.
    const TLineFile onDisk = TLineFile::Load(path_);
    std::vector<std::string> merged(onDisk.Lines().begin(), onDisk.Lines().end());
    for (const TChange& change : changes_) SetByKey(merged, change.key, change.value);
    Write(path_, merged);
}

}  // namespace kolvar
