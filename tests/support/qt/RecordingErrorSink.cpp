/*
 * Stores each error message with its closing callback instead of showing a box, and turns the
 * messages a test never read into failures when it ends.
 */
#include "tests/support/qt/RecordingErrorSink.h"

#include "platform/Cp1251.h"
#include "platform/ui/ErrorGuard.h"

namespace kolvar::testing {

void TRecordingErrorSink::Show(std::string_view message, std::function<void()> closed) {
    shown_.emplace_back(message);
    closed_ = std::move(closed);
}

void TRecordingErrorSink::CloseMessage() {
    ASSERT_TRUE(closed_) << "no message on screen";
    // Emptied before the call, so a callback that shows another message can store its own.
    std::exchange(closed_, nullptr)();
}

void TGuardedTest::SetUp() { SetErrorSink(errors_); }

void TGuardedTest::TearDown() {
    SetErrorSink(nullptr);
    for (const std::string& message : errors_->Unseen())
        ADD_FAILURE() << "an error box nobody expected: " << Cp1251ToUtf8(message);
}

}  // namespace kolvar::testing
