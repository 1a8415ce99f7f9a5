#pragma once
// The one guard every event handler runs in: a failure ends the handler and
// is reported, and never crosses the Qt event loop.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/ui/ErrorSink.h"

namespace kolvar {

// Runs `handler` on behalf of `source` (the name of the control or timer), a
// command the user gave: a click, Enter, a menu command, a short cut, a change
// of a control. A failure (EPlatformError, or any std::exception) is shown in
// the error sink every time, unless a message is on screen already; then it
// goes to standard error instead.
//
// Standard error is never flooded: a source that keeps failing with the
// message it last wrote there writes it only once; it writes again when the
// message changes or after the source has succeeded. A run that succeeds
// clears its source.
//
// A guarded run started from inside another one at the same event-loop level
// (a handler calling Click()) lets the failure pass, so it ends the outer
// handler too, as a plain call would. A handler that waits for the user must
// do so with a nested event loop (exec()), not with processEvents().
void RunGuarded(std::string_view source, const std::function<void()>& handler);

// RunGuarded for a timer's tick. A timer shown failing is not shown again
// until it has succeeded (its failures go to standard error), so a failing
// 1 ms timer never floods the screen.
void RunGuardedTick(std::string_view source, const std::function<void()>& handler);

// For a failure of the start, before the event loop runs (a file the program
// cannot start without): writes the cp1251 `message` to standard error,
// shows it in the error sink and waits, in a nested event loop, until it has
// been closed. The caller then ends the program.
void ShowStartError(std::string_view message);

// Replaces the sink (the message box until this is called) and forgets the
// failures seen so far.
void SetErrorSink(std::shared_ptr<TErrorSink> sink);

}  // namespace kolvar
