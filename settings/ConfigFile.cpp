#include "settings/ConfigFile.h"

#include <filesystem>

#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/LineFile.h"
#include "platform/Paths.h"

namespace kolvar {

void TConfigFile::Load() {
    const TLineFile file = TLineFile::Load(path_);
    lines_.assign(file.Lines().begin(), file.Lines().end());
    loaded_ = true;
}

std::string TConfigFile::ValueAtLine(int n) const {
    if (lines_.empty()) return "";
    if (n < 1 || static_cast<std::size_t>(n) > lines_.size()) throw EListIndexError(std::ptrdiff_t{n} - 1);
    const std::string& line = lines_[static_cast<std::size_t>(n - 1)];
    const std::size_t equals = line.find('=');
    return equals == std::string::npos ? line : line.substr(equals + 1);
}

void TConfigFile::SetValue(std::string_view key, std::string_view value) {
    std::string entry = std::string(key) + "=" + std::string(value);
    for (std::string& line : lines_) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && EqualIgnoringCase(std::string_view(line).substr(0, equals), key)) {
            line = std::move(entry);
            return;
        }
    }
    lines_.push_back(std::move(entry));
}

void TConfigFile::StoreValue(std::string_view key, std::string_view value) {
    SetValue(key, value);
    TConfigFile onDisk = OnDisk();
    onDisk.SetValue(key, value);
    onDisk.WriteFile();
}

void TConfigFile::Resave() const { OnDisk().WriteFile(); }

void TConfigFile::Save() const {
    std::error_code error;
    if (!loaded_ && std::filesystem::exists(ResolvePath(path_), error)) throw EFileCreateError(path_);
    WriteFile();
}

TConfigFile TConfigFile::OnDisk() const {
    TConfigFile onDisk(path_);
    std::error_code error;
    if (std::filesystem::exists(ResolvePath(path_), error)) onDisk.Load();
    return onDisk;
}

void TConfigFile::WriteFile() const {
    SaveLines(path_, std::vector<std::string_view>(lines_.begin(), lines_.end()));
}

}  // namespace kolvar
