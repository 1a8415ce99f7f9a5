#pragma once
// An error sink that records what would be shown, installed for one test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ErrorSink.h"

namespace kolvar::testing {

class TRecordingErrorSink : public TErrorSink {
public:
    void Show(std::string_view message, std::function<void()> closed) override;

    // What was shown so far; a test that reads it has seen those messages.
    const std::vector<std::string>& Shown() const {
        seen_ = shown_.size();
        return shown_;
    }
    // The messages shown after the test last read Shown(): boxes it did not expect.
    std::vector<std::string> Unseen() const {
        return {shown_.begin() + static_cast<std::ptrdiff_t>(seen_), shown_.end()};
    }
    // The user dismisses the message on screen.
    void CloseMessage();

private:
    std::vector<std::string> shown_;
    mutable std::size_t seen_ = 0;
    std::function<void()> closed_;
};

// Installs a fresh recording sink before each test and the message box after;
// a test fails on an error box it never looked at.
class TGuardedTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<TRecordingErrorSink> errors_ = std::make_shared<TRecordingErrorSink>();
};

}  // namespace kolvar::testing
