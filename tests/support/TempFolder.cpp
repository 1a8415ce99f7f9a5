/*
 * Gives a test its own current directory and takes it away afterwards. The constructor remembers
 * the old directory before moving, and the destructor goes back there before deleting. File
 * helpers work from the stored path, so they still reach the folder if the current directory
 * changes.
 */
#include "tests/support/TempFolder.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "platform/Cp1251.h"

namespace kolvar::testing {
namespace fs = std::filesystem;

TTempFolder::TTempFolder(const fs::path& parent) : previous_(fs::current_path()) {
    std::string pattern = (parent / "kolvar-test-XXXXXX").string();
    // mkdtemp replaces the X characters in this buffer, so the real name is known only after the
    // call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    fs::current_path(path_);
}

TTempFolder::~TTempFolder() {
    std::error_code error;
    fs::current_path(previous_, error);
    // A test may have locked the folder, which would block its removal. Errors are dropped because
    // a destructor must not throw.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path_, error);
}

void TTempFolder::WriteLines(const std::string& relativePath, const std::vector<std::string>& utf8Lines) const {
    std::string bytes;
    for (const std::string& line : utf8Lines) bytes += Utf8ToCp1251(line) + "\r\n";
    WriteBytes(relativePath, bytes);
}

void TTempFolder::WriteBytes(const std::string& relativePath, const std::string& bytes) const {
    const fs::path file = path_ / relativePath;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string TTempFolder::ReadBytes(const std::string& relativePath) const {
    std::ifstream in(path_ / relativePath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> TTempFolder::ReadLines(const std::string& relativePath) const {
    const std::string bytes = ReadBytes(relativePath);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(Cp1251ToUtf8(bytes.substr(start, end - start)));
        // Skips CR LF. A final CR LF adds no empty line: "a\r\n" gives one line, then start is 3
        // and the loop ends.
        start = end + 2;
    }
    return lines;
}

}  // namespace kolvar::testing
