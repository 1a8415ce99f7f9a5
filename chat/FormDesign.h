#pragma once
// What the chat program's window designs share beside the layer's: their
// colours.
#include "platform/ui/FormDesign.h"

namespace kolvar {

constexpr int kSilver = 12632256;
constexpr int kBlack = 0;
constexpr int kWhite = 16777215;

}  // namespace kolvar
