#pragma once
// Menu short cuts come before the focused control: a QLineEdit claims Ctrl+Z
// for its own undo (through ShortcutOverride), which would hide the menu's.

namespace kolvar {

// Installs, once per application, the filter that keeps a control from
// claiming the short cut of an enabled TMenuItem of its window.
void GiveMenuShortcutsPriority();

}  // namespace kolvar
