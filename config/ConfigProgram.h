#pragma once
// kolvarset's program block: its one window, shown centred, and the message
// loop until it closes.

namespace kolvar::config {

// Needs a QApplication. Returns the loop's exit code.
int RunConfigProgram();

}  // namespace kolvar::config
