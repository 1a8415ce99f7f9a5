#pragma once
// Waiting for the display: the event loop runs while the condition is polled.
#include <functional>

namespace kolvar::testing {

// Whether `condition` came to hold within ten seconds.
bool WaitFor(const std::function<bool()>& condition);

}  // namespace kolvar::testing
