#pragma once
// The engine's test bed for the tick, log and count operations; cases written
// as tables reach its members from outside.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "tests/support/EngineTestBed.h"

namespace kolvar::testing {

class TTickTest : public ::testing::Test, public TEngineTestBed {
public:
    // The log buffer as UTF-8.
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : engine.Log()) lines.push_back(Cp1251ToUtf8(line));
        return lines;
    }
};

// The message of the platform error that `action` raises, "" when it raises none.
inline std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EPlatformError& error) {
        return error.what();
    }
    return "";
}

}  // namespace kolvar::testing
