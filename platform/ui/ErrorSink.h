#pragma once
// Where the error guard shows a failure: the message box in production, a
// recording sink in tests.
#include <functional>
#include <string_view>

namespace kolvar {

class TErrorSink {
public:
    virtual ~TErrorSink() = default;
    // Shows the cp1251 `message` without waiting for the user: no nested event
    // loop may run, so timers go on ticking. Calls `closed` once the message
    // has been dismissed.
    virtual void Show(std::string_view message, std::function<void()> closed) = 0;
};

}  // namespace kolvar
