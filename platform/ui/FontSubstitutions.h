#pragma once
// The Windows faces the programs name ("MS Sans Serif", "Courier New",
// "Comic Sans MS") are missing on Linux; each gets stand-ins that hold
// Cyrillic, installed by scripts/install-deps.sh.

namespace kolvar {

// Call it once at start, before the windows are built.
void InstallFontSubstitutions();

}  // namespace kolvar
