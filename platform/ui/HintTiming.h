#pragma once
// The application's hint behaviour. Qt has no hint pauses of its own: the
// delay before a hint is a style hint, and how long it stays is the tool
// tip's show time.

namespace kolvar {

// A shown hint stays until the pointer leaves its control.
void KeepHintsUntilLeave();
// A hint shows `milliseconds` after the pointer comes to rest on a control.
void SetHintPause(int milliseconds);
void SetHintColour(int colourNumber);

}  // namespace kolvar
