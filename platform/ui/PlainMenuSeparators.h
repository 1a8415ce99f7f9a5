#pragma once
// A menu separator that answers a short cut (F5, Ctrl+Z) keeps a caption
// and a short-cut text, which Qt's styles would draw as a titled section.
// The menus show it as a bare line, as separators look elsewhere.

namespace kolvar {

// Wraps the application's style, once; call it before the windows are built.
void ShowMenuSeparatorsAsPlainLines();

}  // namespace kolvar
