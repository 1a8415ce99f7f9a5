#pragma once
// The window's default button: Qt has none outside dialogs.
class QWidget;

namespace kolvar {

class TPushButton;

// From now on Enter (main or keypad, no modifier) pressed in `window`, and
// not taken by the focused control, clicks `button` while it is enabled.
// Lasts as long as the button.
void InstallDefaultButton(QWidget& window, TPushButton& button);

}  // namespace kolvar
