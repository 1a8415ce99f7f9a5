#pragma once
// Environment variables set or unset for one test and put back as they stood,
// so that a test never reads or writes through the user's own folders.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kolvar::testing {

class TScopedEnvironment {
public:
    TScopedEnvironment() = default;
    ~TScopedEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) Put(it->first, it->second);
    }
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

    // std::nullopt unsets the variable.
    void Set(const std::string& name, const std::optional<std::string>& value) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        Put(name, value);
    }

private:
    static void Put(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace kolvar::testing
