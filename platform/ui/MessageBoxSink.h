#pragma once
// The production error sink: the platform's standard error box, titled like
// the application, with the message and an OK button.
#include "platform/ui/ErrorSink.h"

namespace kolvar {

class TMessageBoxSink : public TErrorSink {
public:
    // The box blocks input to the windows but is shown without a nested event
    // loop, so the timers beneath it go on ticking.
    void Show(std::string_view message, std::function<void()> closed) override;
};

}  // namespace kolvar
