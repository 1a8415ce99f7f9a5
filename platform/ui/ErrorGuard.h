#pragma once
// The one guard every event handler runs in: a failure ends the handler and
// is reported, and never crosses the Qt event loop.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/ui/ErrorSink.h"

namespace kolvar {

// Runs `handler` on behalf of `source` (the name of the control or timer).
// A failure (EPlatformError, or any std::exception) is shown in the error
// sink, one message at a time: while a message is on screen, and for a source
// that has been shown failing and has not succeeded since, it goes to
// standard error instead, so a failing 1 ms timer never floods the screen.
// A run that succeeds clears its source.
//
// A guarded run started from inside another one at the same event-loop level
// (a handler calling Click()) lets the failure pass, so it ends the outer
// handler too, as a plain call would. A handler that waits for the user must
// do so with a nested event loop (exec()), not with processEvents().
void RunGuarded(std::string_view source, const std::function<void()>& handler);

// Replaces the sink (the message box until this is called) and forgets the
// failures seen so far.
void SetErrorSink(std::shared_ptr<TErrorSink> sink);

}  // namespace kolvar
