#pragma once
// The program block: creates the windows in their order, shows the main
// window and runs the message loop until it closes.
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/ui/SoundDevice.h"

namespace kolvar {

// Needs a QApplication. Returns the program's exit code: that of the loop,
// or 1 when the main window cannot be created (a wave file that cannot be
// opened): the error box is shown, and closed, before any window shows.
int RunChatProgram(TSoundDevice& sound, TRandom& random, const TClock& clock);

}  // namespace kolvar
