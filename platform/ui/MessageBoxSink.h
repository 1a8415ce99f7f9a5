#pragma once
// The production error sink: the platform's standard error box, titled like
// the application, with the message and an OK button.
#include "platform/ui/ErrorSink.h"

class QWidget;

namespace kolvar {

class TMessageBoxSink : public TErrorSink {
public:
    // The box blocks input to the windows but is shown without a nested event
    // loop, so the timers beneath it go on ticking. It opens once the event
    // loop runs, over the window active then, else over the main window if
    // that is on screen, so that a failure of the start, before the windows
    // are shown, never opens behind them. It stands over that window (its
    // transient parent) without being its child, so it stays usable when that
    // window is disabled.
    void Show(std::string_view message, std::function<void()> closed) override;
};

// Tells the boxes the program's main window, for the time no window is active:
// while the window manager has not yet activated one, or with no window
// manager at all.
void SetErrorBoxMainWindow(QWidget& mainWindow);

}  // namespace kolvar
