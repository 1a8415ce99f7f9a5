#include "platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/Cp1251.h"

namespace kolvar {
namespace fs = std::filesystem;
namespace {

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// $HOME, else the home folder of the user database; an empty $HOME names none.
fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return fs::current_path();
}

// The user's data folder as the desktop names it: $XDG_DATA_HOME when it is an
// absolute path (the convention ignores any other), else ~/.local/share.
fs::path DataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return data;
    return HomeFolder() / ".local/share";
}

// The entry of `folder` spelled `name`: the exact spelling when it exists,
// else the first entry that equals it without regard to case, else `name`.
fs::path MatchComponent(const fs::path& folder, const std::string& name) {
    const std::string utf8 = Cp1251ToUtf8(name);
    std::error_code error;
    if (fs::exists(folder / utf8, error)) return utf8;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string candidate = entry.path().filename().string();
        if (EqualIgnoringCase(Utf8ToCp1251(candidate), name)) return candidate;
    }
    return utf8;
}

}  // namespace

fs::path ResolvePath(std::string_view path) {
    fs::path resolved;
    std::string_view rest = path;
    if (rest.size() >= 2 && IsDriveLetter(rest[0]) && rest[1] == ':') {
        resolved = DataFolder() / "kolvar/drives" / std::string(1, LowerCase(rest[0]));
        rest.remove_prefix(2);
    } else if (!rest.empty() && rest[0] == '/') {
        resolved = "/";
    }
    const fs::path base = resolved.empty() ? fs::path(".") : resolved;
    fs::path folder = base;
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of("\\/");
        const std::string component(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (component.empty() || component == ".") continue;
        const fs::path matched = component == ".." ? fs::path("..") : MatchComponent(folder, component);
        folder /= matched;
        resolved /= matched;
    }
    return resolved;
}

}  // namespace kolvar
