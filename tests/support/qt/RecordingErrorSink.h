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

    const std::vector<std::string>& Shown() const { return shown_; }
    // The user dismisses the message on screen.
    void CloseMessage();

private:
    std::vector<std::string> shown_;
    std::function<void()> closed_;
};

// Installs a fresh recording sink before each test and the message box after.
class TGuardedTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<TRecordingErrorSink> errors_ = std::make_shared<TRecordingErrorSink>();
};

}  // namespace kolvar::testing
