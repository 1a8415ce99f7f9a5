#pragma once
// What the chat program's window designs share beside the layer's: their
// colours.
#include "platform/ui/FormDesign.h"

namespace kolvar {

// Colour numbers are blue, green, red from the high byte down.
constexpr int kSilver = 0xC0C0C0;  // silver
constexpr int kBlack = 0x000000;   // black
constexpr int kWhite = 0xFFFFFF;   // white

}  // namespace kolvar
