#pragma once
// The busy cursor of the whole program: one on/off state, not a stack
// (QApplication::setOverrideCursor stacks). A window implementing a
// SetBusyCursor of its own calls this one as kolvar::SetBusyCursor.

namespace kolvar {

void SetBusyCursor(bool on);

}  // namespace kolvar
