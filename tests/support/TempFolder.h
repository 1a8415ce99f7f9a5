#pragma once
// A fresh temporary current directory for one test, removed afterwards, with
// helpers that write and read files as the program stores them: cp1251 text
// given here as UTF-8, each line ended by CR LF.
#include <filesystem>
#include <string>
#include <vector>

namespace kolvar::testing {

class TTempFolder {
public:
    TTempFolder() : TTempFolder(std::filesystem::temp_directory_path()) {}
    explicit TTempFolder(const std::filesystem::path& parent);
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes the lines (UTF-8) as cp1251 with CR LF after each; creates folders.
    void WriteLines(const std::string& relativePath, const std::vector<std::string>& utf8Lines) const;
    // Writes raw bytes as they are.
    void WriteBytes(const std::string& relativePath, const std::string& bytes) const;
    // The file's bytes; "" when it does not exist.
    std::string ReadBytes(const std::string& relativePath) const;
    // The file's lines split at CR LF, converted to UTF-8.
    std::vector<std::string> ReadLines(const std::string& relativePath) const;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

}  // namespace kolvar::testing
